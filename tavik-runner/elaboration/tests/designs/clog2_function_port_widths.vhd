-- Widths of ports and signals computed by functions of a package, as open
-- cores write them: a while-loop clog2, a recursive log2 and max in port
-- ranges, a generic depth of 1, and a string turned into a vector.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package util_pkg is
  function clog2(n : positive) return natural;
  function log2_rec(n : natural) return natural;
  function max(a, b : integer) return integer;
  function str_slv(s : string) return std_logic_vector;
end package;
package body util_pkg is
  function clog2(n : positive) return natural is
    variable r : natural := 0;
    variable v : natural := n - 1;
  begin
    while v > 0 loop
      r := r + 1;
      v := v / 2;
    end loop;
    return r;
  end function;
  function log2_rec(n : natural) return natural is
  begin
    if n <= 1 then return 0; else return 1 + log2_rec(n / 2); end if;
  end function;
  function max(a, b : integer) return integer is
  begin
    if a > b then return a; else return b; end if;
  end function;
  function str_slv(s : string) return std_logic_vector is
    variable r : std_logic_vector(s'length * 8 - 1 downto 0);
  begin
    for i in s'range loop
      r((s'length - (i - s'low)) * 8 - 1 downto (s'length - (i - s'low) - 1) * 8) :=
        std_logic_vector(to_unsigned(character'pos(s(i)), 8));
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.util_pkg.all;
entity fifo_ctrl is
  generic (DEPTH : positive := 12; ALMOST : natural := 2);
  port (clk : in std_logic;
        wr, rd : in std_logic;
        level : out unsigned(clog2(DEPTH + 1) - 1 downto 0);
        waddr : out std_logic_vector(max(clog2(DEPTH), 1) - 1 downto 0);
        almost_full : out std_logic);
end entity;
architecture rtl of fifo_ctrl is
  constant AW : natural := log2_rec(DEPTH - 1) + 1;
  signal cnt : natural range 0 to DEPTH := 0;
  signal wp : unsigned(AW - 1 downto 0) := (others => '0');
begin
  assert AW = waddr'length report "widths differ " & integer'image(AW) & " " & integer'image(waddr'length) severity warning;
  process (clk)
  begin
    if rising_edge(clk) then
      if wr = '1' and rd = '0' and cnt < DEPTH then
        cnt <= cnt + 1;
        wp <= (wp + 1) mod DEPTH;
      elsif rd = '1' and wr = '0' and cnt > 0 then
        cnt <= cnt - 1;
      end if;
    end if;
  end process;
  level <= to_unsigned(cnt, level'length);
  waddr <= std_logic_vector(wp);
  almost_full <= '1' when cnt >= DEPTH - ALMOST else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.util_pkg.all;
entity tb is
end entity;
architecture sim of tb is
  constant D1 : positive := 12;
  constant D2 : positive := 1;
  signal clk : std_logic := '0';
  signal wr, rd : std_logic := '0';
  signal level1 : unsigned(clog2(D1 + 1) - 1 downto 0);
  signal waddr1 : std_logic_vector(clog2(D1) - 1 downto 0);
  signal level2 : unsigned(clog2(D2 + 1) - 1 downto 0);
  signal waddr2 : std_logic_vector(0 downto 0);
  signal af1, af2 : std_logic;
  constant TAG : std_logic_vector := str_slv("OK");
begin
  clk <= not clk after 5 ns when now < 300 ns;
  u1 : entity work.fifo_ctrl generic map (D1) port map (clk, wr, rd, level1, waddr1, af1);
  u2 : entity work.fifo_ctrl generic map (DEPTH => D2, ALMOST => 0) port map (clk, wr, rd, level2, waddr2, af2);
  process
  begin
    report "widths " & integer'image(level1'length) & " " & integer'image(waddr1'length) & " " &
           integer'image(level2'length) & " tag " & to_hstring(TAG) & " " & integer'image(TAG'left);
    wr <= '1';
    for i in 1 to 14 loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    report "level " & integer'image(to_integer(level1)) & " waddr " & to_hstring(waddr1) & " af " & std_logic'image(af1)
      & " | " & integer'image(to_integer(level2)) & " " & std_logic'image(af2);
    wait;
  end process;
end architecture;
