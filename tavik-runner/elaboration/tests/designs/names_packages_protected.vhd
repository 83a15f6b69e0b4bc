-- Names printed of package objects (constants, signals, shared variables, a generic package's instance) and of
-- objects inside protected types, from the package and from the design.
package store is
  constant width : natural := 8;
  signal flag : bit;
  type bank_t is protected
    procedure tell;
    impure function field_name return string;
  end protected;
  shared variable bank : bank_t;
  impure function width_name return string;
end package;

package body store is
  type bank_t is protected body
    variable total : natural := 0;
    procedure tell is
      variable step : natural := 1;
    begin
      report "bank " & total'path_name & " " & total'instance_name & " " & step'path_name;
    end procedure;
    impure function field_name return string is
    begin
      return total'simple_name & " " & total'path_name;
    end function;
  end protected body;

  impure function width_name return string is
  begin
    return width'path_name & " " & flag'instance_name & " " & bank'path_name;
  end function;
end package body;

package generic_pkg is
  generic (n : natural);
  constant twice : natural := 2 * n;
end package;

package four is new work.generic_pkg generic map (n => 4);

use work.store.all;

entity tb is
end entity;

architecture bench of tb is
  type local_t is protected
    procedure tell;
  end protected;
  type local_t is protected body
    variable hits : natural := 0;
    procedure tell is
    begin
      report "local " & hits'path_name & " " & hits'instance_name;
    end procedure;
  end protected body;
  shared variable mine : local_t;
begin
  process
    variable own : local_t;
  begin
    report "pkg " & width_name;
    report "pkg " & width'instance_name & " " & flag'path_name & " " & bank'instance_name;
    report "pkg " & work.four.twice'path_name & " " & work.four'path_name;
    report "pkg " & work.store'path_name & " " & work.store'simple_name & " " & width'simple_name;
    bank.tell;
    report "field " & bank.field_name;
    mine.tell;
    own.tell;
    report "mine " & mine'path_name & " " & own'path_name;
    wait;
  end process;
end architecture;
