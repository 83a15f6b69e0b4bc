-- UVVM-style command records of t_ types with defaults, a procedure that fills one with default parameters,
-- an alias of an operator and of a procedure with a signal parameter called concurrently, which its
-- inout signal wakes again after every toggle.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package vvc_pkg is
  type t_operation is (NO_OPERATION, WRITE, READ, CHECK);
  type t_vvc_cmd is record
    operation : t_operation;
    addr : unsigned(15 downto 0);
    data : std_logic_vector(31 downto 0);
    msg : string(1 to 16);
    delay : time;
    cmd_idx : natural;
  end record;
  constant C_VVC_CMD_DEFAULT : t_vvc_cmd := (operation => NO_OPERATION, addr => (others => '0'),
                                             data => (others => '0'), msg => (others => ' '),
                                             delay => 0 ns, cmd_idx => 0);
  type t_vvc_cmd_array is array (natural range <>) of t_vvc_cmd;
  function pad (s : string; n : positive := 16) return string;
  procedure set_cmd (variable cmd : inout t_vvc_cmd; op : t_operation; addr : natural; data : natural := 0;
                     msg : string := "");
  procedure toggle (signal s : inout std_logic; constant period : time; constant count : positive := 2);
  alias gen_toggle is toggle [std_logic, time, positive];
  function "+" (l : t_vvc_cmd; r : natural) return t_vvc_cmd;
  alias next_cmd is "+" [t_vvc_cmd, natural return t_vvc_cmd];
end package;

package body vvc_pkg is
  function pad (s : string; n : positive := 16) return string is
    variable r : string(1 to n) := (others => ' ');
    alias a : string(1 to s'length) is s;
  begin
    for i in 1 to minimum(n, s'length) loop
      r(i) := a(i);
    end loop;
    return r;
  end function;

  procedure set_cmd (variable cmd : inout t_vvc_cmd; op : t_operation; addr : natural; data : natural := 0;
                     msg : string := "") is
  begin
    cmd := (operation => op, addr => to_unsigned(addr, 16), data => std_logic_vector(to_unsigned(data, 32)),
            msg => pad(msg), delay => cmd.delay, cmd_idx => cmd.cmd_idx + 1);
  end procedure;

  procedure toggle (signal s : inout std_logic; constant period : time; constant count : positive := 2) is
  begin
    for i in 1 to count loop
      wait for period / 2;
      s <= not s;
    end loop;
  end procedure;

  function "+" (l : t_vvc_cmd; r : natural) return t_vvc_cmd is
    variable result : t_vvc_cmd := l;
  begin
    result.addr := l.addr + r;
    result.cmd_idx := l.cmd_idx + 1;
    return result;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vvc_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal seen : natural := 0;
begin
  gen_toggle(clk, 10 ns, 6);

  count_edges : process (clk)
  begin
    if rising_edge(clk) then
      seen <= seen + 1;
    end if;
  end process;

  main : process
    variable cmd : t_vvc_cmd := C_VVC_CMD_DEFAULT;
    variable queue : t_vvc_cmd_array(0 to 2) := (others => C_VVC_CMD_DEFAULT);
  begin
    set_cmd(cmd, WRITE, 16#40#, 16#DEAD#, "first write");
    queue(0) := cmd;
    queue(1) := next_cmd(cmd, 4);
    set_cmd(queue(2), READ, 16#80#, msg => "a read");
    for i in queue'range loop
      report t_operation'image(queue(i).operation) & " " & to_hstring(queue(i).addr) & " " &
             to_hstring(queue(i).data) & " [" & queue(i).msg & "] #" & integer'image(queue(i).cmd_idx);
    end loop;
    wait for 100 ns;
    report "edges " & integer'image(seen);
    std.env.finish;
    wait;
  end process;
end architecture;
