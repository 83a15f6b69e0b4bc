-- Port maps as generated netlists and wrappers write them: array formals
-- associated element by element and by slices (in and out), record formals
-- associated field by field, out ports through conversion functions into
-- integer and unsigned actuals, and in ports fed by type conversions and
-- expressions (an aggregate of slices among them), around a small crossbar
-- with a registered output record.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package xb_pkg is
  type nibble_array is array (natural range <>) of std_logic_vector(3 downto 0);
  type status_t is record
    busy : std_logic;
    last : std_logic_vector(1 downto 0);
    count : unsigned(5 downto 0);
  end record;
  function to_nat(v : std_logic_vector) return natural;
  function to_nat(v : unsigned) return natural;
end package;

package body xb_pkg is
  function to_nat(v : std_logic_vector) return natural is
  begin
    return to_integer(unsigned(v));
  end function;
  function to_nat(v : unsigned) return natural is
  begin
    return to_integer(v);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.xb_pkg.all;

entity xbar4 is
  port (
    clk : in std_logic;
    din : in nibble_array(0 to 3);
    sel : in std_logic_vector(7 downto 0);     -- two bits per output
    dout : out nibble_array(0 to 3) := (others => x"0");
    status : out status_t := ('0', "00", (others => '0')));
end entity;

architecture rtl of xbar4 is
  signal cnt : unsigned(5 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      for o in 0 to 3 loop
        dout(o) <= din(to_nat(sel(2 * o + 1 downto 2 * o)));
      end loop;
      cnt <= cnt + 1;
      status.busy <= '1' when sel /= x"E4" else '0';   -- not the identity mapping
      status.last <= sel(7 downto 6);
      status.count <= cnt;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.xb_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal a, b : std_logic_vector(3 downto 0) := x"0";
  signal cd : std_logic_vector(7 downto 0) := x"00";
  signal sel_hi : unsigned(3 downto 0) := x"E";
  signal sel_lo : std_logic_vector(3 downto 0) := x"4";
  signal o0 : natural;
  signal o1 : unsigned(3 downto 0);
  signal o23 : std_logic_vector(7 downto 0);
  signal busy : std_logic;
  signal last : natural;
  signal count : natural;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  u : entity work.xbar4 port map (
    clk => clk,
    din(0) => a,
    din(1) => b,
    din(2 to 3) => (cd(7 downto 4), cd(3 downto 0)),
    sel(7 downto 4) => std_logic_vector(sel_hi),
    sel(3 downto 0) => sel_lo,
    to_nat(dout(0)) => o0,
    unsigned(dout(1)) => o1,
    dout(2) => o23(7 downto 4),
    dout(3) => o23(3 downto 0),
    status.busy => busy,
    to_nat(status.last) => last,
    to_nat(status.count) => count);

  process
  begin
    a <= x"1";
    b <= x"2";
    cd <= x"34";
    wait until falling_edge(clk);
    report "identity: " & integer'image(o0) & " " & to_hstring(o1) & " " & to_hstring(o23) & " busy " & std_logic'image(busy);
    assert o0 = 1 and o1 = x"2" and o23 = x"34" and busy = '0' severity error;
    sel_hi <= x"1";          -- out3 <- in0, out2 <- in1
    sel_lo <= x"B";          -- out1 <- in2, out0 <- in3
    wait until falling_edge(clk);
    report "reversed: " & integer'image(o0) & " " & to_hstring(o1) & " " & to_hstring(o23) & " busy " & std_logic'image(busy)
      & " last " & integer'image(last) & " count " & integer'image(count);
    assert o0 = 4 and o1 = x"3" and o23 = x"21" and busy = '1' and last = 0 severity error;
    done <= true;
    wait;
  end process;
end architecture;
