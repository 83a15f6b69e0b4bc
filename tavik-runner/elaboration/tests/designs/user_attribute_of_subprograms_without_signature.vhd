-- User-defined attributes of subprograms named without a signature: a function whose name is also a
-- character literal (FF), overloaded functions that one specification decorates, a procedure, and names
-- selected in a package; the same values through signatures.
package costs is
  function ff(v : integer) return integer;
  procedure pp(x : inout integer);
  attribute cost : integer;
  attribute cost of ff : function is 5;
  attribute cost of pp : procedure is 9;
end package;

package body costs is
  function ff(v : integer) return integer is begin return v; end;
  procedure pp(x : inout integer) is begin x := x + 1; end;
end package body;

entity tb is end;

architecture a of tb is
  function gg(v : bit) return bit is begin return v; end;
  function gg(v : integer) return integer is begin return v + 1; end;
  attribute cost : integer;
  attribute cost of gg : function is 7;
  constant selected : integer := work.costs.ff'cost + work.costs.pp'cost;
begin
  process
    use work.costs.all;
    variable total : integer := 0;
  begin
    report "ff " & integer'image(ff'cost) & " / " & integer'image(ff[integer return integer]'cost);
    report "gg " & integer'image(gg'cost) & " / " & integer'image(gg[bit return bit]'cost) & " / " &
      integer'image(gg[integer return integer]'cost);
    report "pp " & integer'image(pp'cost) & " / " & integer'image(pp[integer]'cost);
    total := ff'cost + gg'cost + pp'cost;
    report "total " & integer'image(total) & ", selected " & integer'image(selected);
    wait;
  end process;
end;
