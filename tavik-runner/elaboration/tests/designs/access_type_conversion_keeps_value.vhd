-- A type conversion of an access value into its own type, or a subtype of it, keeps the value: null stays
-- null, and an allocated object is still designated.
entity tb is end;
architecture a of tb is
  type iptr is access integer;
  subtype iptr2 is iptr;
  type sptr is access string;
  type rec is record p : iptr; n : integer; end record;
begin
  process
    variable q : iptr2 := new integer'(3);
    variable n : iptr := null;
    variable s : sptr := new string'("abc");
    variable r : rec;
  begin
    r := (p => iptr(q), n => 2);
    n := iptr2(n);
    s := sptr(s);
    report integer'image(r.p.all) & " " & boolean'image(iptr(n) = null) & " " & s.all;
    r.p.all := 4;
    report integer'image(q.all);
    wait;
  end process;
end;
