-- A bus-functional model whose record port leaves one field open and bounds another by a generic,
-- with a procedure that waits on the record's fields through a signal parameter.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type bus_t is record
    valid : std_logic;
    addr  : std_logic_vector;
    data  : std_logic_vector;
  end record;
  procedure drive(signal b : out bus_t; a, d : natural);
  procedure expect(signal b : in bus_t; a : natural; timeout : time; variable ok : out boolean);
end package;

package body bus_pkg is
  procedure drive(signal b : out bus_t; a, d : natural) is
  begin
    b.addr <= std_logic_vector(to_unsigned(a, b.addr'length));
    b.data <= std_logic_vector(to_unsigned(d, b.data'length));
    b.valid <= '1';
    wait for 2 ns;
    b.valid <= '0';
    wait for 1 ns;
  end procedure;

  procedure expect(signal b : in bus_t; a : natural; timeout : time; variable ok : out boolean) is
  begin
    wait until b.valid = '1' for timeout;
    ok := b.valid = '1' and to_integer(unsigned(b.addr)) = a;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity slave is
  generic (dw : positive; name : string);
  port (b : in bus_t(data(dw - 1 downto 0)); seen : out natural := 0);
end entity;

architecture model of slave is
begin
  process
    variable n : natural := 0;
    variable ok : boolean;
  begin
    report name & ": addr " & integer'image(b.addr'length) & " bits, data " & integer'image(b.data'length) & " bits (" & integer'image(b.data'left) & " downto " & integer'image(b.data'right) & ")";
    loop
      expect(b, 2, 10 ns, ok);
      exit when b.valid /= '1';
      n := n + 1;
      seen <= n;
      report name & ": beat " & integer'image(n) & " addr " & to_hstring(b.addr) & " data " & to_hstring(b.data) & " expected-addr " & boolean'image(ok);
      wait until b.valid = '0';
    end loop;
    report name & ": idle after " & integer'image(n) & " beats at " & time'image(now);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.bus_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal narrow : bus_t(addr(3 downto 0), data(7 downto 0));
  signal wide : bus_t(addr(11 downto 0), data(31 downto 16));
  signal seen_n, seen_w : natural;
begin
  s_n : entity work.slave generic map (8, "narrow") port map (narrow, seen_n);
  s_w : entity work.slave generic map (dw => 16, name => "wide") port map (b => wide, seen => seen_w);

  process
  begin
    narrow.valid <= '0';
    wide.valid <= '0';
    wait for 1 ns;
    drive(narrow, 2, 16#5A#);
    drive(wide, 2, 16#BEEF#);
    drive(narrow, 7, 16#C3#);
    drive(wide, 16#ABC#, 16#1234#);
    wait for 30 ns;
    report "seen " & integer'image(seen_n) & " " & integer'image(seen_w);
    wait;
  end process;
end architecture;
