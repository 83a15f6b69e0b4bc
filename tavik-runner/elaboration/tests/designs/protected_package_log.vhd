-- A shared variable of a package: a protected log with a string field, written by two processes.
package log_pkg is
  type log_t is protected
    procedure add(s : string);
    impure function text return string;
  end protected;
  shared variable log : log_t;
end package;

package body log_pkg is
  type log_t is protected body
    variable buffer_text : string(1 to 16) := (others => ' ');
    variable used : natural := 0;
    procedure add(s : string) is
    begin
      buffer_text(used + 1 to used + s'length) := s;
      used := used + s'length;
    end procedure;
    impure function text return string is
    begin
      return buffer_text(1 to used);
    end function;
  end protected body;
end package body;

use work.log_pkg.all;
entity tb is
end entity;
architecture sim of tb is
begin
  a : process
  begin
    log.add("ab");
    wait for 1 ns;
    report "log " & log.text;
    wait;
  end process;
  b : process
  begin
    log.add("cd");
    wait;
  end process;
end architecture;
