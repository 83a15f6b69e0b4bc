-- A width-agnostic bus sink in the style of newer cores: a request record
-- whose address and data fields are unconstrained, a port that is an array
-- of unconstrained vectors, both constrained by the instance that
-- associates them field by field and element by element, a function that
-- returns a record of a constrained subtype, and a buffer port counting
-- the request's events.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package lanes_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type req_t is record
    addr : unsigned;
    data : std_logic_vector;
    we : std_logic;
  end record;
  function make_req(a : natural; w : positive) return req_t;
end package;

package body lanes_pkg is
  function make_req(a : natural; w : positive) return req_t is
    variable r : req_t(addr(3 downto 0), data(w - 1 downto 0));
  begin
    r.addr := to_unsigned(a, 4);
    r.data := std_logic_vector(to_unsigned(a * 3, w));
    r.we := '1';
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lanes_pkg.all;

entity lane_sink is
  port (req : in req_t; lanes : in slv_array; sum : out natural; shape : out natural;
        count : buffer natural := 0);
end entity;

architecture rtl of lane_sink is
begin
  process (req, lanes)
    variable s : natural;
  begin
    s := to_integer(req.addr) + to_integer(unsigned(req.data));
    for i in lanes'range loop
      s := s + to_integer(unsigned(lanes(i)));
    end loop;
    sum <= s;
    -- widths as seen inside: data, lane count, lane width
    shape <= req.data'length * 100 + lanes'length * 10 + lanes'element'length;
  end process;
  count <= count + 1 when req'event;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lanes_pkg.all;

entity lane_wrapper is
  port (x : in unsigned(3 downto 0); y : in std_logic_vector(5 downto 0);
        sum, shape : out natural; n : buffer natural);
end entity;

architecture rtl of lane_wrapper is
  signal l0, l1, l2 : std_logic_vector(2 downto 0) := "000";
begin
  l0 <= "001";
  l1 <= "010";
  l2 <= std_logic_vector(x(2 downto 0));
  u : entity work.lane_sink
    port map (req.addr => x, req.data => y, req.we => '1',
              lanes(0) => l0, lanes(1) => l1, lanes(2) => l2,
              sum => sum, shape => shape, count => n);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lanes_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal x : unsigned(3 downto 0) := "0000";
  signal y : std_logic_vector(5 downto 0) := "000000";
  signal sum, shape, n : natural;
  constant R : req_t := make_req(5, 12);
begin
  w : entity work.lane_wrapper port map (x, y, sum, shape, n);

  process
  begin
    for i in 1 to 3 loop
      x <= to_unsigned(i, 4);
      y <= std_logic_vector(to_unsigned(i * 7, 6));
      wait for 1 ns;
      report "sum " & integer'image(sum) & " shape " & integer'image(shape) & " events " & integer'image(n);
      assert sum = i + i * 7 + 1 + 2 + i report "lane sum" severity error;
    end loop;
    assert shape = 633 report "constrained shapes" severity error;
    report "made request: " & to_hstring(R.addr) & " " & to_hstring(R.data) & ", data'left " & integer'image(R.data'left);
    wait;
  end process;
end architecture;
