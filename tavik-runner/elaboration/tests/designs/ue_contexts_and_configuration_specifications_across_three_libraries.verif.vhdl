-- The verification library: a report package, a context that brings it with the IEEE packages.
library ieee;
use ieee.std_logic_1164.all;

package report_pkg is
  type verdict_t is (PASS, FAIL);
  procedure note(who, msg : string);
  procedure expect(cond : boolean; who, msg : string);
  impure function failures return natural;
  impure function verdict return verdict_t;
end package;

package body report_pkg is
  type tally_t is protected
    procedure bump;
    impure function value return natural;
  end protected;
  type tally_t is protected body
    variable n : natural := 0;
    procedure bump is
    begin
      n := n + 1;
    end procedure;
    impure function value return natural is
    begin
      return n;
    end function;
  end protected body;
  shared variable tally : tally_t;

  procedure note(who, msg : string) is
  begin
    report "[" & who & "] " & msg;
  end procedure;

  procedure expect(cond : boolean; who, msg : string) is
  begin
    if not cond then
      tally.bump;
      report "[" & who & "] FAIL " & msg severity error;
    end if;
  end procedure;

  impure function failures return natural is
  begin
    return tally.value;
  end function;

  impure function verdict return verdict_t is
  begin
    if tally.value = 0 then
      return PASS;
    end if;
    return FAIL;
  end function;
end package body;

context verif_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  library verif_lib;
  use verif_lib.report_pkg.all;
end context;
