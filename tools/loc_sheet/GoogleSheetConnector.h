#pragma once
// The client of the web application published over the localisation spreadsheet. Each request
// is an HTTP POST of a URL-encoded form; the routine waits for the reply frame by frame, sets a
// status text and hands the reply (split into table names and data for data replies) to its
// listeners. The endpoint and the spreadsheet id are settings; neither is ever logged.
//
// Data replies: "TBL_DATA" or "OBJ_DATA", one separator, the table name, "_ENDTYPE\n", the data;
// "TBLS_DATA", one separator, then per table "TYPE_" + name + "_ENDTYPE\n" + data.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace OmrikVault {

class GoogleSheetConnector : public engine::Component {
 public:
  enum class eQueryType { createObject = 0, createTable = 1, getObjects = 2, getTable = 3, getAllTables = 4,
                          updateObjects = 5, deleteObjects = 6 };
  using Form = std::vector<std::pair<std::string, std::string>>;

  static constexpr std::string_view MSG_OBJ_CREATED_OK = "OBJ_CREATED_OK";
  static constexpr std::string_view MSG_TBL_CREATED_OK = "TBL_CREATED_OK";
  static constexpr std::string_view MSG_OBJ_DATA = "OBJ_DATA";
  static constexpr std::string_view MSG_TBL_DATA = "TBL_DATA";
  static constexpr std::string_view MSG_TBLS_DATA = "TBLS_DATA";
  static constexpr std::string_view MSG_OBJ_UPDT = "OBJ_UPT_OK";
  static constexpr std::string_view MSG_OBJ_DEL = "OBJ_DEL_OK";
  static constexpr std::string_view MSG_MISS_PARAM = "MISSING_PARAM";
  static constexpr std::string_view MSG_CONN_ERR = "CONN_ERROR";
  static constexpr std::string_view MSG_TIME_OUT = "TIME_OUT";
  static constexpr std::string_view TYPE_STRT = "TYPE_";
  static constexpr std::string_view TYPE_END = "_ENDTYPE\n";

  // The one connector; made on first use on an object named "GoogleSheetConnector".
  static GoogleSheetConnector& Instance();
  void OnDestroy() override;

  std::string WebServiceUrl;
  std::string SpreadSheetId;
  const std::string& CurrentStatus() const { return mCurrentStatus; }
  bool mDebugMode = true;
  float elapsedTime = 0;
  // Requests whose reply has not been processed yet.
  int PendingRequests() const { return mPending; }

  engine::Event<const std::string&> rawResponseCallback;
  engine::Event<eQueryType, const std::vector<std::string>&, const std::vector<std::string>&> processedResponseCallback;

  // Each throws std::invalid_argument, before anything is sent, when a field name repeats one
  // already in the form.
  static void CreateObject(const Form& fields, std::string_view objTypeName);
  static void CreateObject(std::string_view jsonObject, std::string_view objTypeName, bool /*isJson*/);
  static void CreateTable(const std::vector<std::string>& headers, std::string_view tableTypeName);
  static void GetObjectsByField(std::string_view objTypeName, std::string_view searchFieldName, std::string_view searchValue);
  static void GetTable(std::string_view tableTypeName);
  static void GetAllTables();
  static void UpdateObjects(std::string_view objTypeName, std::string_view searchFieldName, std::string_view searchValue,
                            std::string_view fieldNameToUpdate, std::string_view updateValue);
  static void DeleteObjects(std::string_view objTypeName, std::string_view searchFieldName, std::string_view searchValue);

  // The form a request sends, in order (for tests and the log-free request routine).
  static Form BuildForm(eQueryType query, const Form& fields);
  // Handles one reply as the request routine does.
  void ProcessReply(eQueryType query, std::string reply);

 private:
  static void Send(eQueryType query, const Form& fields);
  engine::Routine Request(eQueryType query, Form form);
  void SetStatus(std::string status);

  std::string mCurrentStatus;
  int mPending = 0;
  static inline GoogleSheetConnector* mInstance = nullptr;
};

}  // namespace OmrikVault
