-- Port maps with formal slices, aggregates, and conversion functions on both sides
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package conv_pkg is
  type nibble_pair is record
    hi, lo : std_logic_vector(3 downto 0);
  end record;
  function to_pair(v : std_logic_vector(7 downto 0)) return nibble_pair;
  function from_pair(p : nibble_pair) return std_logic_vector;
  function to_int(v : std_logic_vector) return integer;
  function to_slv8(i : integer) return std_logic_vector;
end package;

package body conv_pkg is
  function to_pair(v : std_logic_vector(7 downto 0)) return nibble_pair is
  begin
    return (hi => v(7 downto 4), lo => v(3 downto 0));
  end function;
  function from_pair(p : nibble_pair) return std_logic_vector is
  begin
    return p.hi & p.lo;
  end function;
  function to_int(v : std_logic_vector) return integer is
  begin
    return to_integer(signed(v));
  end function;
  function to_slv8(i : integer) return std_logic_vector is
  begin
    return std_logic_vector(to_signed(i, 8));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.conv_pkg.all;

entity swap_nibbles is
  port (din : in nibble_pair; dout : out nibble_pair);
end entity;

architecture rtl of swap_nibbles is
begin
  dout <= (hi => din.lo, lo => din.hi);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.conv_pkg.all;

-- A bidirectional record port: a register that drives its value back when enabled
entity pair_latch is
  port (io : inout nibble_pair; drive, grab : in std_logic);
end entity;

architecture rtl of pair_latch is
  signal held : nibble_pair := (x"0", x"0");
begin
  io <= held when drive = '1' else (others => (others => 'Z'));
  held <= (hi => io.lo, lo => io.hi) when rising_edge(grab);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sat_add is
  port (a, b : in integer range -128 to 127; y : out integer range -128 to 127; flags : out std_logic_vector(1 downto 0));
end entity;

architecture rtl of sat_add is
begin
  process (a, b)
    variable s : integer;
  begin
    s := a + b;
    flags <= "00";
    if s > 127 then
      s := 127; flags <= "10";
    elsif s < -128 then
      s := -128; flags <= "01";
    end if;
    y <= s;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity byte_lane is
  port (bytes_in : in std_logic_vector(15 downto 0); sel : in std_logic;
        byte_out : out std_logic_vector(7 downto 0); parity : out std_logic);
end entity;

architecture rtl of byte_lane is
begin
  byte_out <= bytes_in(15 downto 8) when sel = '1' else bytes_in(7 downto 0);
  parity <= xor bytes_in;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.conv_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal raw, swapped : std_logic_vector(7 downto 0);
  signal a8, b8 : std_logic_vector(7 downto 0) := x"00";
  signal y8 : std_logic_vector(7 downto 0);
  signal ovf, unf : std_logic;
  signal hi_b, lo_b : std_logic_vector(7 downto 0);
  signal sel : std_logic := '0';
  signal picked : std_logic_vector(7 downto 0);
  signal status : std_logic_vector(3 downto 0);
  signal dbus : std_logic_vector(7 downto 0);
  signal drive, grab : std_logic := '0';
begin
  -- inout record formal converted both ways against a resolved vector bus
  pl : entity work.pair_latch port map (from_pair(io) => to_pair(dbus), drive => drive, grab => grab);

  -- record formal fed through conversion functions on both sides
  sw : entity work.swap_nibbles
    port map (din => to_pair(raw), from_pair(dout) => swapped);

  -- integer ports driven from vectors; output converted back, flags split over two signals
  sa : entity work.sat_add
    port map (a => to_int(a8), b => to_int(b8), to_slv8(y) => y8, flags(1) => ovf, flags(0) => unf);

  -- input formal built from slices of two signals and an aggregate output actual
  bl : entity work.byte_lane
    port map (bytes_in(15 downto 8) => hi_b, bytes_in(7 downto 0) => lo_b, sel => sel,
              byte_out => picked, parity => status(3));
  status(2 downto 0) <= picked(2 downto 0);

  process
    type vec_t is array (natural range <>) of integer;
    constant AS : vec_t := (100, -100, 5, 127, -1);
    constant BS : vec_t := (100, -100, -7, 0, -128);
  begin
    raw <= x"3C";
    wait for 1 ns;
    assert swapped = x"C3" report "swap " & to_hstring(swapped) severity error;
    for i in AS'range loop
      a8 <= std_logic_vector(to_signed(AS(i), 8));
      b8 <= std_logic_vector(to_signed(BS(i), 8));
      wait for 1 ns;
      report integer'image(AS(i)) & " + " & integer'image(BS(i)) & " -> " & integer'image(to_integer(signed(y8)))
        & " ovf=" & std_logic'image(ovf) & " unf=" & std_logic'image(unf);
    end loop;
    hi_b <= x"A7"; lo_b <= x"12";
    wait for 1 ns;
    assert picked = x"12" and status = "1010" report "lane 0 " & to_hstring(picked) & " " & to_string(status) severity error;
    sel <= '1';
    wait for 1 ns;
    assert picked = x"A7" and status = "1111" report "lane 1 " & to_hstring(picked) & " " & to_string(status) severity error;
    hi_b <= x"A6";
    wait for 1 ns;
    report "parity " & std_logic'image(status(3)) & " status " & to_string(status);
    dbus <= x"5E";
    wait for 1 ns;
    grab <= '1';
    wait for 1 ns;
    dbus <= (others => 'Z');
    drive <= '1';
    wait for 1 ns;
    report "latched back onto the bus: " & to_hstring(dbus);
    wait;
  end process;
end architecture;
