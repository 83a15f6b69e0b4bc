library ieee;
use ieee.std_logic_1164.all;
package log_pkg is
  type entry_t is record
    level : natural;
    text : string;
  end record;
  type entry_list is array (natural range <>) of entry_t;
  type logger_t is protected
    procedure log(level : natural; msg : string);
    impure function lines return natural;
    impure function line_at(i : natural) return string;
    impure function all_text(sep : character := '|') return string;
    impure function levels return integer_vector;
  end protected;
end package;
package body log_pkg is
  type logger_t is protected body
    type str_ptr is access string;
    type str_ptr_array is array (natural range <>) of str_ptr;
    type str_ptr_array_ptr is access str_ptr_array;
    variable texts : str_ptr_array_ptr := new str_ptr_array(0 to 1);
    variable lvls : integer_vector(0 to 15);
    variable n : natural := 0;
    procedure log(level : natural; msg : string) is
      variable bigger : str_ptr_array_ptr;
    begin
      if n > texts'high then
        bigger := new str_ptr_array(0 to texts'length * 2 - 1);
        bigger(texts'range) := texts.all;
        deallocate(texts);
        texts := bigger;
      end if;
      texts(n) := new string'(msg);
      lvls(n) := level;
      n := n + 1;
    end procedure;
    impure function lines return natural is begin return n; end function;
    impure function line_at(i : natural) return string is begin return texts(i).all; end function;
    impure function all_text(sep : character := '|') return string is
      impure function from(i : natural) return string is
      begin
        if i >= n then return ""; end if;
        return texts(i).all & sep & from(i + 1);
      end function;
    begin
      return from(0);
    end function;
    impure function levels return integer_vector is begin return lvls(0 to n - 1); end function;
  end protected body;
end package body;
use work.log_pkg.all;
entity tb is end entity;
architecture sim of tb is
  shared variable lg : logger_t;
begin
  process
    variable lv : integer_vector(0 to 2);
  begin
    lg.log(1, "start");
    lg.log(2, "middle part");
    lg.log(3, "end");
    lv := lg.levels;
    report integer'image(lg.lines) & " [" & lg.line_at(1) & "] " & lg.all_text & " " & lg.all_text(',') & " "
      & integer'image(lv(2));
    wait;
  end process;
end architecture;
