-- 3x3 image convolution over a line-buffered pixel stream: a two-dimensional kernel constant, a window of
-- arrays of arrays, 'range(1)/'range(2) loops and multi-dimensional aggregates.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package image_pkg is
  constant W : positive := 6;
  constant H : positive := 5;
  type kernel_t is array (-1 to 1, -1 to 1) of integer range -8 to 8;
  type row_t is array (0 to 2) of unsigned(7 downto 0);
  type window_t is array (0 to 2) of row_t;
  type image_t is array (0 to H - 1, 0 to W - 1) of natural range 0 to 255;
  constant SHARPEN : kernel_t := ((0, -1, 0), (-1, 5, -1), (0, -1, 0));
  constant BLUR : kernel_t := (others => (others => 1));
  function apply(k : kernel_t; win : window_t; shift : natural) return integer;
end package;

package body image_pkg is
  function apply(k : kernel_t; win : window_t; shift : natural) return integer is
    variable acc : integer := 0;
  begin
    for r in k'range(1) loop
      for c in k'range(2) loop
        acc := acc + k(r, c) * to_integer(win(r + 1)(c + 1));
      end loop;
    end loop;
    return acc / 2 ** shift;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.image_pkg.all;

entity conv3x3 is
  generic (KERNEL : kernel_t; SHIFT : natural := 0);
  port (clk : in std_logic; valid_in : in std_logic; pixel : in unsigned(7 downto 0);
        valid_out : out std_logic; result : out integer);
end entity;

architecture rtl of conv3x3 is
  type line_t is array (0 to W - 1) of unsigned(7 downto 0);
  type lines_t is array (0 to 1) of line_t;
  signal lines : lines_t := (others => (others => (others => '0')));
  signal win : window_t := (others => (others => (others => '0')));
  signal col, row : natural := 0;
begin
  process (clk)
    variable w_next : window_t;
  begin
    if rising_edge(clk) then
      valid_out <= '0';
      if valid_in = '1' then
        w_next := win;
        for r in 0 to 2 loop
          w_next(r)(0 to 1) := win(r)(1 to 2);
        end loop;
        w_next(0)(2) := lines(1)(col);
        w_next(1)(2) := lines(0)(col);
        w_next(2)(2) := pixel;
        win <= w_next;
        lines(1)(col) <= lines(0)(col);
        lines(0)(col) <= pixel;
        if row >= 2 and col >= 2 then
          valid_out <= '1';
          result <= apply(KERNEL, w_next, SHIFT);
        end if;
        if col = W - 1 then col <= 0; row <= row + 1; else col <= col + 1; end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.image_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  function make_image return image_t is
    variable img : image_t;
  begin
    for r in img'range(1) loop
      for c in img'range(2) loop
        img(r, c) := (r * 37 + c * c * 11) mod 256;
      end loop;
    end loop;
    return img;
  end function;
  constant IMG : image_t := make_image;
  signal clk, valid : std_logic := '0';
  signal pixel : unsigned(7 downto 0);
  signal v_sharp, v_blur : std_logic;
  signal r_sharp, r_blur : integer;
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  sharp : entity work.conv3x3 generic map (KERNEL => SHARPEN) port map (clk, valid, pixel, v_sharp, r_sharp);
  smooth : entity work.conv3x3 generic map (KERNEL => BLUR, SHIFT => 3) port map (clk, valid, pixel, v_blur, r_blur);

  feed : process begin
    for r in IMG'range(1) loop
      for c in IMG'range(2) loop
        pixel <= to_unsigned(IMG(r, c), 8);
        valid <= '1';
        wait until rising_edge(clk);
      end loop;
    end loop;
    valid <= '0';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    finished <= true;
    wait;
  end process;

  check : process (clk)
    variable outputs : natural := 0;
  begin
    if falling_edge(clk) and v_sharp = '1' then
      outputs := outputs + 1;
      report "out " & integer'image(outputs) & ": sharpen " & integer'image(r_sharp) & " blur/8 " & integer'image(r_blur);
      assert v_blur = '1' severity error;
    end if;
  end process;

  assert false report "image " & integer'image(IMG'length(1)) & "x" & integer'image(IMG'length(2)) & " corner "
    & integer'image(IMG(H - 1, W - 1)) & " kernel centre " & integer'image(SHARPEN(0, 0))
    & " kernel low " & integer'image(SHARPEN'low(2)) severity note;
end architecture;
