-- Log prefixes taken from 'path_name, 'instance_name and 'simple_name of things other than
-- instances: a package, a package constant and signal, a subprogram in a package and one in a process,
-- a procedure's own parameter, a generate parameter, and a label of a loop statement, the way a
-- logging package names where a message came from.
package log_pkg is
  constant verbosity : natural := 2;
  signal heartbeat : bit := '0';
  procedure log(msg : string; where : string);
  function tag return string;
end package;

package body log_pkg is
  procedure log(msg : string; where : string) is
  begin
    report where & ": " & msg & " [" & msg'path_name & "]";
  end procedure;
  function tag return string is
  begin
    return tag'path_name;
  end function;
end package body;

use work.log_pkg.all;

entity cell is
  generic (n : natural);
end entity;

architecture rtl of cell is
begin
  process
    procedure local_note is
    begin
      log("cell " & integer'image(n), local_note'path_name);
    end procedure;
  begin
    local_note;
    report "cell instance " & cell'instance_name & " simple " & cell'simple_name;
    wait;
  end process;
end architecture;

use work.log_pkg.all;

entity tb is
end entity;

architecture bench of tb is
begin
  cells : for k in 1 to 2 generate
    c : entity work.cell generic map (n => k);
    named : process
    begin
      report "generate parameter " & k'path_name & " = " & integer'image(k) & " simple " & k'simple_name;
      wait;
    end process;
  end generate;

  top : process
  begin
    report "package " & work.log_pkg'path_name & " constant " & verbosity'path_name & " signal " &
      heartbeat'path_name & " instance " & heartbeat'instance_name;
    report "function " & tag & " procedure " & log'simple_name;
    scan : for i in 0 to 0 loop
      report "loop " & scan'path_name & " simple " & scan'simple_name & " process " & top'path_name;
    end loop;
    wait;
  end process;
end architecture;
