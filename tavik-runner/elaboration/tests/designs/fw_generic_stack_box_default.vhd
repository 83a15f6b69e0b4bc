-- A generic stack package whose image function defaults to the visible to_s (is <>): instances for
-- integers and booleans in an architecture, a recursive impure image in the protected body, and a
-- capacity generic whose overflow fails the run.
package stack_gpkg is
  generic (type item_t; function to_s(x : item_t) return string is <>; CAP : positive := 4);
  type stack_t is protected
    procedure push(x : item_t);
    impure function pop return item_t;
    impure function image return string;
  end protected;
end package;
package body stack_gpkg is
  type stack_t is protected body
    type arr_t is array (1 to CAP) of item_t;
    variable a : arr_t;
    variable n : natural := 0;
    procedure push(x : item_t) is
    begin
      assert n < CAP report "stack full" severity failure;
      n := n + 1;
      a(n) := x;
    end procedure;
    impure function pop return item_t is
    begin
      n := n - 1;
      return a(n + 1);
    end function;
    impure function image return string is
      impure function from(i : positive) return string is
      begin
        if i > n then
          return "";
        end if;
        return " " & to_s(a(i)) & from(i + 1);
      end function;
    begin
      return "[" & from(1) & " ]";
    end function;
  end protected body;
end package body;

entity tb is
end entity;
architecture a of tb is
  function to_s(x : integer) return string is
  begin
    return integer'image(x);
  end function;
  function to_s(x : boolean) return string is
  begin
    if x then return "T"; end if;
    return "F";
  end function;
  package int_stack is new work.stack_gpkg generic map (item_t => integer);
  package bool_stack is new work.stack_gpkg generic map (item_t => boolean, CAP => 2);
  shared variable si : int_stack.stack_t;
  shared variable sb : bool_stack.stack_t;
begin
  process
  begin
    si.push(3); si.push(-1); si.push(7);
    sb.push(true); sb.push(false);
    report si.image & " " & sb.image;
    report integer'image(si.pop) & " " & si.image & " " & boolean'image(sb.pop);
    sb.push(true);
    sb.push(true);
    wait;
  end process;
end architecture;
