library ieee;
use ieee.std_logic_1164.all;
package p is
  type rec_t is record data : std_logic_vector; name : string; end record;
  type rec_arr is array (natural range <>) of rec_t;
  subtype small_arr is rec_arr(open)(data(3 downto 0), name(1 to 2));
  function pack(r : rec_arr) return string;
end package;
package body p is
  function pack(r : rec_arr) return string is
  begin
    if r'length = 0 then return ""; end if;
    return r(r'left).name & "=" & to_string(r(r'left).data) & ";" & pack(r(r'left + 1 to r'right));
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is end entity;
architecture sim of tb is
  signal s : rec_arr(0 to 1)(data(3 downto 0), name(1 to 2));
  signal t : small_arr(5 to 7);
  constant c : rec_arr := ((data => "01", name => "ab"), (data => "10", name => "cd"));
begin
  process
    variable e : s'element;
    variable te : t'element;
  begin
    s <= ((x"1", "s0"), (x"2", "s1"));
    t <= (others => (data => x"F", name => "tt"));
    e := (data => "1010", name => "ee");
    wait for 1 ns;
    te := t(6);
    report pack(s) & " " & pack(t) & " " & pack(c) & " " & to_string(e.data) & e.name & " " & integer'image(te.name'high)
      & " " & integer'image(c(1).data'left) & " " & integer'image(t'left);
    wait;
  end process;
end architecture;
