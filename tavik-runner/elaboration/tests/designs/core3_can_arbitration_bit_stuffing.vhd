-- CAN-style nodes on a wired-AND bus: each node sends start of frame, an
-- 11-bit identifier, four data bits and a CRC-15 over them, with a stuff bit
-- after five equal bits; it reads the bus back at every bit (pragma-marked
-- monitor code included) and drops out when it sees a dominant bit where
-- it sent a recessive one, so the lowest identifier wins arbitration. A
-- receiver destuffs the winning frame and checks the CRC. Bit time is a
-- generic in time units.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package can_pkg is
  function crc15(bits : std_logic_vector) return std_logic_vector;
  function frame_bits(id : natural; data : std_logic_vector(3 downto 0)) return std_logic_vector;
end package;

package body can_pkg is
  -- x^15 + x^14 + x^10 + x^8 + x^7 + x^4 + x^3 + 1
  function crc15(bits : std_logic_vector) return std_logic_vector is
    variable crc : std_logic_vector(14 downto 0) := (others => '0');
    variable fb : std_logic;
  begin
    for i in bits'range loop
      fb := bits(i) xor crc(14);
      crc := crc(13 downto 0) & '0';
      if fb = '1' then
        crc := crc xor "100010110011001";
      end if;
    end loop;
    return crc;
  end function;

  -- start of frame, identifier, data, CRC: the unstuffed bit sequence
  function frame_bits(id : natural; data : std_logic_vector(3 downto 0)) return std_logic_vector is
    constant HEAD : std_logic_vector(0 to 15) := '0' & std_logic_vector(to_unsigned(id, 11)) & data;
  begin
    return HEAD & crc15(HEAD);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.can_pkg.all;

entity can_node is
  generic (ID : natural; DATA : std_logic_vector(3 downto 0); BIT_TIME : time := 100 ns);
  port (canbus : inout std_logic := 'Z'; start : in boolean; lost : out boolean := false; sent : out boolean := false);
end entity;

architecture model of can_node is
begin
  process
    constant BITS : std_logic_vector := frame_bits(ID, DATA);
    variable last : std_logic := '1';
    variable run : natural := 0;
    variable tx : std_logic;
    variable stuffed : boolean;
    variable i : natural;
  begin
    canbus <= 'Z';
    wait until start;
    i := 0;
    while i < BITS'length loop
      stuffed := run = 5;
      if stuffed then
        tx := not last;
      else
        tx := BITS(i);
      end if;
      canbus <= '0' when tx = '0' else 'Z';
      wait for BIT_TIME / 2;
      -- pragma translate_off
      if to_x01(canbus) /= tx and not (tx = '1' and to_x01(canbus) = '0') then
        report "node " & integer'image(ID) & ": bus conflict" severity error;
      end if;
      -- pragma translate_on
      if tx = '1' and to_x01(canbus) = '0' then
        lost <= true;
        canbus <= 'Z';
        report "node " & integer'image(ID) & " lost arbitration at frame bit " & integer'image(i);
        wait;
      end if;
      wait for BIT_TIME / 2;
      if tx = last then run := run + 1; else run := 1; end if;
      last := tx;
      if not stuffed then i := i + 1; end if;
    end loop;
    canbus <= 'Z';
    sent <= true;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.can_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant BIT_TIME : time := 100 ns;
  signal canbus : std_logic;
  signal start : boolean := false;
  signal lost : boolean_vector(0 to 2);
  signal sent : boolean_vector(0 to 2);
begin
  canbus <= 'H';     -- recessive pull-up
  n0 : entity work.can_node generic map (ID => 16#65A#, DATA => x"3") port map (canbus, start, lost(0), sent(0));
  n1 : entity work.can_node generic map (ID => 16#658#, DATA => x"C") port map (canbus, start, lost(1), sent(1));
  n2 : entity work.can_node generic map (ID => 16#700#, DATA => x"F") port map (canbus, start, lost(2), sent(2));

  receiver : process
    variable got : std_logic_vector(0 to 30);
    variable n : natural := 0;
    variable last : std_logic := '1';
    variable run : natural := 0;
    variable b : std_logic;
    variable stuff_bits : natural := 0;
  begin
    wait until start;
    while n < got'length loop
      wait for BIT_TIME / 2;
      b := to_x01(canbus);
      wait for BIT_TIME / 2;
      if run = 5 then
        assert b /= last report "stuff bit missing" severity error;
        stuff_bits := stuff_bits + 1;
        run := 1;
      else
        got(n) := b;
        n := n + 1;
        if b = last then run := run + 1; else run := 1; end if;
      end if;
      last := b;
    end loop;
    report "received id " & to_hstring(got(1 to 11)) & " data " & to_hstring(got(12 to 15)) & ", crc "
      & (to_hstring(got(16 to 30))) & ", " & integer'image(stuff_bits) & " stuff bits";
    assert got(16 to 30) = crc15(got(0 to 15)) report "crc error" severity error;
    assert got = frame_bits(16#658#, x"C") report "not the lowest identifier's frame" severity error;
    wait;
  end process;

  process
  begin
    wait for BIT_TIME;
    start <= true;
    wait until sent(0) or sent(1) or sent(2);
    report "winner: node " & integer'image(1 - boolean'pos(sent(0)) + boolean'pos(sent(2))) & "; lost "
      & boolean'image(lost(0)) & " " & boolean'image(lost(1)) & " " & boolean'image(lost(2));
    assert sent(1) and lost(0) and lost(2) severity error;
    wait;
  end process;
end architecture;
