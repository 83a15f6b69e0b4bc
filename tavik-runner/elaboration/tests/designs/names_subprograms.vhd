-- Names printed from procedures and functions declared in a package, an architecture and a process, called
-- from several instances, with their parameters and local variables.
package tools is
  procedure say(constant what : in string; signal s : in bit);
  function name_of(x : integer) return string;
  procedure nested_say;
end package;

package body tools is
  procedure say(constant what : in string; signal s : in bit) is
    variable local : natural := 0;
  begin
    report what & " say " & s'path_name & " " & what'path_name & " " & local'path_name;
    report what & " say " & s'instance_name & " " & say'path_name;
  end procedure;

  function name_of(x : integer) return string is
    constant k : integer := x;
  begin
    return k'path_name & " " & x'instance_name & " " & name_of'simple_name;
  end function;

  procedure nested_say is
    procedure deeper(n : natural) is
    begin
      report "nested " & n'path_name & " " & deeper'path_name & " " & n'simple_name;
    end procedure;
  begin
    deeper(1);
  end procedure;
end package body;

use work.tools.all;

entity unit is
  generic (id : natural);
end entity;

architecture rtl of unit is
  signal pin : bit;
  procedure here(v : natural) is
    variable w : natural := v;
  begin
    report "unit " & integer'image(id) & " here " & w'path_name & " " & v'instance_name & " " &
           pin'path_name;
  end procedure;
  impure function pin_name return string is
  begin
    return pin'instance_name;
  end function;
begin
  run : process
    procedure in_process is
    begin
      report "unit " & integer'image(id) & " in_process " & in_process'path_name & " " & pin_name;
    end procedure;
  begin
    say("unit" & integer'image(id), pin);
    here(id);
    in_process;
    report "unit " & integer'image(id) & " name_of " & name_of(id);
    wait;
  end process;
end architecture;

use work.tools.all;

entity tb is
end entity;

architecture bench of tb is
begin
  u1 : entity work.unit generic map (id => 1);
  u2 : entity work.unit generic map (id => 2);
  process
  begin
    nested_say;
    wait;
  end process;
end architecture;
