-- Multiplier stages whose coefficient is an unconstrained signed generic of several widths and whose
-- rounding (truncate, half up, half to even) an if-generate picks from a string generic; inputs are
-- port map expressions, and one chain is generated over the reverse range of an integer_vector.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mul_stage is
  generic (COEF : signed; ROUND_MODE : string := "trunc"; SHIFT : natural := 4);
  port (clk : in std_logic; x : in signed(15 downto 0); y : out signed(15 downto 0));
end entity;

architecture rtl of mul_stage is
  signal p : signed(15 + COEF'length downto 0);
begin
  process (clk) begin
    if rising_edge(clk) then p <= x * COEF; end if;
  end process;
  g_mode : if ROUND_MODE = "trunc" generate
    y <= resize(shift_right(p, SHIFT), 16);
  elsif ROUND_MODE = "round" generate
    y <= resize(shift_right(p + 2 ** (SHIFT - 1), SHIFT), 16);
  else generate
    -- round half to even
    process (p)
      variable q : signed(p'range);
      variable frac : unsigned(SHIFT - 1 downto 0);
    begin
      q := shift_right(p, SHIFT);
      frac := unsigned(p(SHIFT - 1 downto 0));
      if frac > 2 ** (SHIFT - 1) or (frac = 2 ** (SHIFT - 1) and q(0) = '1') then q := q + 1; end if;
      y <= resize(q, 16);
    end process;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is end entity;

architecture sim of tb is
  constant C1 : signed(5 downto 0) := "101101";     -- -19
  constant C2 : signed(9 downto 0) := to_signed(333, 10);
  type sv is array (natural range <>) of signed(15 downto 0);
  signal y : sv(1 to 6);
  signal x8 : signed(7 downto 0) := (others => '0');
  signal clk : std_logic := '0';
  signal halt : boolean := false;
  constant KV : integer_vector(5 downto 1) := (5 => 7, 4 => -7, 3 => 9, 2 => -9, 1 => 23);
  type kv_out is array (KV'range) of signed(15 downto 0);
  signal yk : kv_out;
begin
  clk <= not clk after 5 ns when not halt;
  u1 : entity work.mul_stage generic map (COEF => C1) port map (clk, resize(x8, 16), y(1));
  u2 : entity work.mul_stage generic map (COEF => C1, ROUND_MODE => "round") port map (clk, x => resize(x8, 16), y => y(2));
  u3 : entity work.mul_stage generic map (COEF => C1, ROUND_MODE => "even") port map (clk, x => resize(x8, 16), y => y(3));
  u4 : entity work.mul_stage generic map (COEF => C2, ROUND_MODE => "round", SHIFT => 8) port map (clk, shift_left(resize(x8, 16), 2), y(4));
  u5 : entity work.mul_stage generic map (COEF => C2 & "1", ROUND_MODE => "even", SHIFT => 1) port map (clk, -resize(x8, 16), y(5));
  u6 : entity work.mul_stage generic map (COEF => "01") port map (clk, x => x8 & x8, y => y(6));
  gk : for i in KV'reverse_range generate
    k : entity work.mul_stage generic map (COEF => to_signed(KV(i), 6), ROUND_MODE => "even", SHIFT => 2) port map (clk, resize(x8, 16), yk(i));
  end generate;
  process
    type iv is array (natural range <>) of integer;
    constant XS : iv := (0, 1, 8, 9, 24, -8, -9, -24, 127, -128, 40, -40);
  begin
    for i in XS'range loop
      x8 <= to_signed(XS(i), 8);
      wait until rising_edge(clk); wait for 1 ns;
      report "x=" & integer'image(XS(i)) & " trunc=" & integer'image(to_integer(y(1))) & " round=" & integer'image(to_integer(y(2)))
        & " even=" & integer'image(to_integer(y(3))) & " c2=" & integer'image(to_integer(y(4))) & " c2x2=" & integer'image(to_integer(y(5)))
        & " dup=" & to_hstring(y(6)) & " k=" & integer'image(to_integer(yk(5))) & "," & integer'image(to_integer(yk(4))) & ","
        & integer'image(to_integer(yk(3))) & "," & integer'image(to_integer(yk(2))) & "," & integer'image(to_integer(yk(1)));
    end loop;
    halt <= true; wait;
  end process;
end architecture;
