library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package ops_gpkg is
  generic (type elem_t; function combine(a, b : elem_t) return elem_t; function show(x : elem_t) return string);
  function fold(v : elem_t; n : natural) return elem_t;
end package;
package body ops_gpkg is
  function fold(v : elem_t; n : natural) return elem_t is
    variable acc : elem_t := v;
  begin
    for i in 2 to n loop acc := combine(acc, v); end loop;
    return acc;
  end function;
end package body;

package int_show_pkg is
  function int_show(x : integer) return string;
end package;
package body int_show_pkg is
  function int_show(x : integer) return string is begin return "<" & integer'image(x) & ">"; end function;
end package body;

use work.int_show_pkg.all;
package int_ops is new work.ops_gpkg generic map (elem_t => integer, combine => "+", show => int_show);

library ieee;
use ieee.std_logic_1164.all;
package user_gpkg is
  generic (package ops is new work.ops_gpkg generic map (<>));
  use ops.all;
  function describe(x : elem_t; n : natural) return string;
end package;
package body user_gpkg is
  function describe(x : elem_t; n : natural) return string is
  begin
    return show(x) & " folded " & integer'image(n) & " times = " & show(fold(x, n));
  end function;
end package body;

package int_user is new work.user_gpkg generic map (ops => work.int_ops);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity delay_line is
  generic (type data_t; DEPTH : positive; INIT : data_t);
  port (clk : in std_logic; d : in data_t; q : out data_t);
end entity;
architecture rtl of delay_line is
  type regs_t is array (1 to DEPTH) of data_t;
  signal regs : regs_t := (others => INIT);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      regs <= d & regs(1 to DEPTH - 1);
    end if;
  end process;
  q <= regs(DEPTH);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.int_user.all;
entity tb is end entity;
architecture sim of tb is
  type pt is record x, y : integer; end record;
  signal clk : std_logic := '0';
  signal di, qi : integer := 0;
  signal dp, qp : pt := (0, 0);
  signal dv, qv : std_logic_vector(3 downto 0) := "0000";
begin
  clk <= not clk after 5 ns when now < 200 ns;
  d1 : entity work.delay_line generic map (data_t => integer, DEPTH => 3, INIT => -1) port map (clk, di, qi);
  d2 : entity work.delay_line generic map (data_t => pt, DEPTH => 2, INIT => (7, 7)) port map (clk, dp, qp);
  d3 : entity work.delay_line generic map (data_t => std_logic_vector(3 downto 0), DEPTH => 1, INIT => "ZZZZ") port map (clk, dv, qv);
  process
  begin
    report describe(6, 4);
    report work.int_ops.show(work.int_ops.fold(-3, 3));
    for i in 1 to 6 loop
      di <= i * i; dp <= (i, -i); dv <= std_logic_vector(to_unsigned(i, 4));
      wait until rising_edge(clk);
      wait for 1 ns;
      report "cycle " & integer'image(i) & " qi " & integer'image(qi) & " qp (" & integer'image(qp.x) & "," &
             integer'image(qp.y) & ") qv " & to_string(qv);
    end loop;
    wait;
  end process;
end architecture;
