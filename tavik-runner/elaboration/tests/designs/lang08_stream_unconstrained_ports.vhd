library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package p is
  type slv_array is array (natural range <>) of std_logic_vector;
  type stream_t is record
    data : slv_array;
    keep : std_logic_vector;
    last : std_logic;
  end record;
  function reverse(a : slv_array) return slv_array;
  function flatten(a : slv_array) return std_logic_vector;
end package;
package body p is
  function reverse(a : slv_array) return slv_array is
    variable r : slv_array(a'range)(a'element'range);
  begin
    for i in a'range loop
      r(i) := a(a'high - i + a'low);
    end loop;
    return r;
  end function;
  function flatten(a : slv_array) return std_logic_vector is
  begin
    if a'length = 1 then
      return a(a'left);
    end if;
    return a(a'left) & flatten(a(a'left + 1 to a'right));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity pipe is
  port (
    i_s : in stream_t;
    o_s : out stream_t;
    lanes : in slv_array;
    sum : out unsigned
  );
end entity;
architecture rtl of pipe is
  signal lane_copy : lanes'subtype;
  constant NL : natural := lanes'length;
  subtype lane_t is lanes'element;
begin
  process (all)
    variable acc : unsigned(sum'range);
    variable e : lane_t;
  begin
    acc := (others => '0');
    for k in lanes'range loop
      e := lanes(k);
      acc := acc + unsigned(e);
    end loop;
    sum <= acc;
    lane_copy <= reverse(lanes);
  end process;
  o_s.data <= reverse(i_s.data);
  o_s.keep <= not i_s.keep;
  o_s.last <= i_s.last;
  process
  begin
    wait on lane_copy;
    report "lanes " & integer'image(NL) & " elem " & integer'image(lane_t'length) & " first " & to_hstring(lane_copy(lane_copy'left))
      & " sub " & integer'image(o_s.data'length) & "x" & integer'image(o_s.data'element'length) & " keep " & integer'image(o_s.keep'left);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity tb is end entity;
architecture sim of tb is
  signal a, b : stream_t(data(0 to 2)(7 downto 0), keep(2 downto 0));
  signal lanes : slv_array(1 to 4)(3 downto 0) := (others => x"0");
  signal total : unsigned(5 downto 0);
begin
  dut: entity work.pipe port map (i_s => a, o_s => b, lanes => lanes, sum => total);
  process
  begin
    a <= (data => (x"11", x"22", x"33"), keep => "101", last => '1');
    lanes <= (x"1", x"2", x"F", x"E");
    wait for 1 ns;
    report "b " & to_hstring(flatten(b.data)) & " keep " & to_string(b.keep) & " last " & std_logic'image(b.last)
      & " total " & to_string(total);
    a.data(1) <= x"AB";
    lanes(2 to 3) <= (x"0", x"0");
    wait for 1 ns;
    report "b " & to_hstring(flatten(b.data)) & " total " & to_hstring(total);
    wait;
  end process;
end architecture;
