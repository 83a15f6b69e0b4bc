-- Generic-type pipeline stage and reduction tree with generic subprograms, instantiated for several types
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity reg_stage is
  generic (type data_t; RESET_VALUE : data_t);
  port (clk, rst, en : in std_logic; d : in data_t; q : out data_t);
end entity;

architecture rtl of reg_stage is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        q <= RESET_VALUE;
      elsif en = '1' then
        q <= d;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity reduce4 is
  generic (
    type elem_t;
    function combine(a, b : elem_t) return elem_t;
    function image(x : elem_t) return string);
  port (a0, a1, a2, a3 : in elem_t; y : out elem_t);
end entity;

architecture tree of reduce4 is
  signal l, r : elem_t;
begin
  l <= combine(a0, a1);
  r <= combine(a2, a3);
  y <= combine(l, r);
  process (y)
  begin
    report "reduce4 " & image(y);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pix_pkg is
  type pixel is record
    r, g, b : unsigned(3 downto 0);
  end record;
  constant BLACK : pixel := (others => (others => '0'));
  function brighter(a, b : pixel) return pixel;
  function pixel_image(p : pixel) return string;
  function max_int(a, b : integer) return integer;
end package;

package body pix_pkg is
  function luma(p : pixel) return natural is
  begin
    if is_x(p.r & p.g & p.b) then
      return 0;
    end if;
    return 2 * to_integer(p.r) + 5 * to_integer(p.g) + to_integer(p.b);
  end function;
  function brighter(a, b : pixel) return pixel is
  begin
    if luma(b) > luma(a) then return b; else return a; end if;
  end function;
  function pixel_image(p : pixel) return string is
  begin
    return "rgb(" & to_hstring(p.r) & to_hstring(p.g) & to_hstring(p.b) & ")";
  end function;
  function max_int(a, b : integer) return integer is
  begin
    return maximum(a, b);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pix_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  function xor_vec(a, b : std_logic_vector) return std_logic_vector is
  begin
    return a xor b;
  end function;
  function vec_image(v : std_logic_vector) return string is
  begin
    return to_hstring(v);
  end function;
  function int_image(i : integer) return string is
  begin
    return integer'image(i);
  end function;

  signal clk, rst, en : std_logic := '0';
  signal px_in, px_q : pixel := BLACK;
  subtype small_int is integer range -50 to 50;
  signal n_in, n_q : small_int := 0;
  signal i0, i1, i2, i3, imax : integer := 0;
  signal v0, v1, v2, v3, vx : std_logic_vector(7 downto 0) := x"00";
  signal p0, p1, p2, p3, pbest : pixel := BLACK;
begin
  px_reg : entity work.reg_stage
    generic map (data_t => pixel, RESET_VALUE => (x"1", x"2", x"3"))
    port map (clk => clk, rst => rst, en => en, d => px_in, q => px_q);
  int_reg : entity work.reg_stage
    generic map (data_t => small_int, RESET_VALUE => -7)
    port map (clk, rst, en, n_in, n_q);

  max_tree : entity work.reduce4
    generic map (elem_t => integer, combine => max_int, image => int_image)
    port map (i0, i1, i2, i3, imax);
  parity_tree : entity work.reduce4
    generic map (elem_t => std_logic_vector(7 downto 0), combine => xor_vec, image => vec_image)
    port map (a0 => v0, a1 => v1, a2 => v2, a3 => v3, y => vx);
  pixel_tree : entity work.reduce4
    generic map (elem_t => pixel, combine => brighter, image => pixel_image)
    port map (p0, p1, p2, p3, pbest);

  process
  begin
    rst <= '1';
    clk <= '1'; wait for 1 ns; clk <= '0'; wait for 1 ns;
    assert px_q = (x"1", x"2", x"3") and n_q = -7 report "reset values" severity error;
    rst <= '0'; en <= '1';
    px_in <= (x"A", x"B", x"C"); n_in <= 42;
    clk <= '1'; wait for 1 ns; clk <= '0'; wait for 1 ns;
    report "registers " & pixel_image(px_q) & " " & integer'image(n_q);
    en <= '0'; n_in <= 1;
    clk <= '1'; wait for 1 ns; clk <= '0'; wait for 1 ns;
    assert n_q = 42 report "enable held" severity error;

    i0 <= 3; i1 <= -9; i2 <= 17; i3 <= 16;
    v0 <= x"F0"; v1 <= x"0F"; v2 <= x"33"; v3 <= x"01";
    p0 <= (x"F", x"0", x"0"); p1 <= (x"0", x"4", x"0"); p2 <= (x"0", x"0", x"F"); p3 <= (x"1", x"3", x"1");
    wait for 1 ns;
    assert imax = 17 severity error;
    assert vx = x"CD" report "xor " & to_hstring(vx) severity error;
    assert pbest = (x"F", x"0", x"0") report "brightest " & pixel_image(pbest) severity error;
    wait;
  end process;
end architecture;
