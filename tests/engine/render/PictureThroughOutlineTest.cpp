// An image with a picture-through-outline material shows its part of the picture wherever the
// sprite is opaque and nothing where it is clear, and the part travels with the image.
#include "RenderFixture.h"
#include "engine/render/PictureThroughOutline.h"
#include "engine/render/Sprite.h"
#include "engine/render/UiBatch.h"

using namespace engine;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;
using rendertest::kWhite;
using rendertest::Near;

namespace {

class PictureThroughOutlineTest : public rendertest::RenderFixture {
 protected:
  // A blue screen and a 40 x 40 piece at (x, 30) whose outline is opaque on its left half only,
  // showing the right half of a picture that is red on the left and green on the right.
  Image* Piece(float x) {
    RectTransform* canvas = MakeCanvas("Canvas");
    Box("Backdrop", canvas, 0, 0, 200, 100, Color::blue);
    Image* piece = Box("Piece", canvas, x, 30, 40, 40, Color::white);
    auto outline = Texture2D::CreateFilled("Outline", 2, 1, Color32(255, 255, 255, 255));
    outline->SetPixel(0, 0, Color32(255, 255, 255, 255));
    outline->SetPixel(1, 0, Color32(255, 255, 255, 0));
    outline->Apply();
    piece->SetSprite(Sprite::Create(outline));
    auto picture = Texture2D::CreateFilled("Picture", 4, 1, Color32(0, 0, 0, 255));
    for (int i = 0; i < 4; ++i) picture->SetPixel(i, 0, i < 2 ? Color32(255, 0, 0, 255) : Color32(0, 255, 0, 255));
    picture->Apply();
    piece->SetMaterial(CreatePictureThroughOutline(Rect(0.5f, 0, 0.5f, 1), picture));
    return piece;
  }
};

TEST_F(PictureThroughOutlineTest, ThePictureShowsOnlyInsideTheOutline) {
  Piece(20);
  engine.Step();
  EXPECT_TRUE(Near(At(25, 50), kGreen));  // the picture's right half, not its red left
  EXPECT_TRUE(Near(At(35, 50), kGreen));
  EXPECT_TRUE(Near(At(55, 50), kBlue));  // clear part of the outline
}

TEST_F(PictureThroughOutlineTest, ThePictureMovesWithThePiece) {
  Image* piece = Piece(20);
  engine.Step();
  piece->rectTransform().SetAnchoredPosition(Vector2(120, 30));
  engine.Step();
  EXPECT_TRUE(Near(At(25, 50), kBlue));
  EXPECT_TRUE(Near(At(125, 50), kGreen));
  EXPECT_TRUE(Near(At(155, 50), kBlue));
}

TEST_F(PictureThroughOutlineTest, WithoutAPictureTheSpriteDrawsAsItIs) {
  Image* piece = Piece(20);
  piece->SetMaterial(CreatePictureThroughOutline(Rect(0.5f, 0, 0.5f, 1)));
  engine.Step();
  EXPECT_TRUE(Near(At(25, 50), kWhite));
  EXPECT_TRUE(Near(At(55, 50), kBlue));
}

TEST_F(PictureThroughOutlineTest, PiecesOfOnePictureAndOneOutlineShareACommand) {
  auto outline = Texture2D::CreateFilled("Outline", 2, 2, Color32(255, 255, 255, 255));
  auto picture = Texture2D::CreateFilled("Picture", 2, 2, Color32(255, 0, 0, 255));
  auto other = Texture2D::CreateFilled("Other", 2, 2, Color32(255, 255, 255, 255));
  RectTransform* canvas = MakeCanvas("Canvas");
  Image* images[3] = {Box("A", canvas, 0, 0, 10, 10, Color::white), Box("B", canvas, 0, 0, 10, 10, Color::white),
                      Box("C", canvas, 0, 0, 10, 10, Color::white)};
  images[0]->SetSprite(Sprite::Create(outline));
  images[1]->SetSprite(Sprite::Create(outline));
  images[2]->SetSprite(Sprite::Create(other));
  for (Image* image : images) image->SetMaterial(CreatePictureThroughOutline(Rect(0, 0, 0.5f, 0.5f), picture));
  UiBatch batch;
  batch.SetClip({0, 0, 100, 100});
  const UiAffine m{Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)};
  for (Image* image : images) batch.AddImage(m, Rect(0, 0, 10, 10), Color32(255, 255, 255, 255), *image);
  ASSERT_EQ(batch.commands().size(), 2u);
  EXPECT_EQ(batch.commands()[0].shading, UiShading::Masked);
  EXPECT_EQ(batch.commands()[0].count, 8u);
  EXPECT_EQ(batch.commands()[1].mask, other.get());
  EXPECT_FALSE(batch.commands()[0].opaque);
  // The far corner samples the picture's part at its end, and the outline at its end.
  const UiVertex& far = batch.vertices()[2];
  EXPECT_FLOAT_EQ(far.u, 0.5f);
  EXPECT_FLOAT_EQ(far.v, 0.5f);
  EXPECT_FLOAT_EQ(far.tx, 1.0f);
  EXPECT_FLOAT_EQ(far.ty, 1.0f);
}

}  // namespace
