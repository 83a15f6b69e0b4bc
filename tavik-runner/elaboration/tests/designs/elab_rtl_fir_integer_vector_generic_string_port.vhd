-- A FIR filter whose taps come from an integer_vector generic (ascending or descending), whose name
-- generic defaults to an image of the tap count and sizes a string port, and whose output width defaults
-- from earlier generics; the bench ends with finish(2).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fir is
  generic (
    COEFFS : integer_vector := (3, -1, 4);
    NAME : string := "fir" & integer'image(COEFFS'length);
    IW : positive := 8;
    OW : positive := IW + COEFFS'length + 4);
  port (
    clk : in std_logic;
    x : in signed(IW - 1 downto 0);
    y : out signed(OW - 1 downto 0);
    tag : out string(1 to NAME'length));
begin
  assert COEFFS'length > 0 report NAME & ": no coefficients" severity failure;
  assert OW >= IW report NAME & ": output narrower than input" severity failure;
end entity fir;

architecture rtl of fir is
  type taps_t is array (COEFFS'range) of signed(IW - 1 downto 0);
  signal taps : taps_t := (others => (others => '0'));
  type prod_t is array (COEFFS'range) of signed(OW - 1 downto 0);
  signal prods : prod_t;
begin
  tag <= NAME;
  g : for i in COEFFS'range generate
    prods(i) <= resize(taps(i) * to_signed(COEFFS(i), IW), OW);
  end generate;
  process (clk)
  begin
    if rising_edge(clk) then
      for i in COEFFS'range loop
        if i = COEFFS'left then
          taps(i) <= x;
        elsif COEFFS'ascending then
          taps(i) <= taps(i - 1);
        else
          taps(i) <= taps(i + 1);
        end if;
      end loop;
    end if;
  end process;
  process (prods)
    variable acc : signed(OW - 1 downto 0);
  begin
    acc := (others => '0');
    for i in prods'range loop
      acc := acc + prods(i);
    end loop;
    y <= acc;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant DESC : integer_vector(4 downto 1) := (1, 2, 2, 1);
  signal clk : std_logic := '0';
  signal x : signed(7 downto 0) := (others => '0');
  signal y1 : signed(14 downto 0);
  signal t1 : string(1 to 4);
  signal y2 : signed(15 downto 0);
  signal t2 : string(1 to 6);
  signal x3 : signed(3 downto 0) := (others => '0');
  signal y3 : signed(9 downto 0);
  signal t3 : string(1 to 2);
begin
  u1 : entity work.fir port map (clk => clk, x => x, y => y1, tag => t1);
  u2 : entity work.fir generic map (COEFFS => DESC, NAME => "smooth") port map (clk, x, y2, t2);
  u3 : entity work.fir generic map (COEFFS => (0 => 5, 1 => -3), NAME => "f3", IW => 4, OW => 10) port map (clk, x3, y3, t3);
  clk <= not clk after 5 ns;
  process
    constant XS : integer_vector := (10, 20, -30, 0, 0, 0, 7);
  begin
    for i in XS'range loop
      x <= to_signed(XS(i), 8);
      x3 <= to_signed(XS(i) / 10, 4);
      wait until rising_edge(clk);
      wait for 1 ns;
      report t1 & " " & integer'image(to_integer(y1)) & " " & t2 & " " & integer'image(to_integer(y2))
        & " " & t3 & " " & integer'image(to_integer(y3)) & " widths " & integer'image(y1'length)
        & integer'image(y2'length);
    end loop;
    std.env.finish(2);
  end process;
end architecture;
