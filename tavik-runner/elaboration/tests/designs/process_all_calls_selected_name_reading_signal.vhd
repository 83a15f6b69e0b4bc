package flags is
  signal ready : boolean := false;
  impure function is_ready return boolean;
end package;

package body flags is
  impure function is_ready return boolean is
  begin
    return ready;
  end function;
end package body;

entity tb is
end entity;

architecture sim of tb is
  signal y : boolean;
begin
  watch: process (all)
  begin
    y <= work.flags.is_ready;
  end process;
end architecture;
