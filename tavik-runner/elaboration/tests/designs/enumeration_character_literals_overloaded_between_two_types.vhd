entity tb is end;
architecture a of tb is
  type t1 is ('a', 'b', x, y);
  type t2 is (x, y, z, 'a');
  type t3 is ('0', '1', 'Z');
  function f(v : t1) return integer is begin return 1; end;
  function f(v : t2) return integer is begin return 2; end;
  procedure p(v : t1; r : out integer) is begin r := 1; end;
  procedure p(v : t2; r : out integer) is begin r := 2; end;
  constant s : string := "ab";
  type t3v is array (natural range <>) of t3;
  constant v3 : t3v := "01Z";
begin
  process
    variable a : t1 := x;
    variable b : t2 := x;
    variable r : integer;
  begin
    assert f(t1'(x)) = 1 and f(t2'(x)) = 2;
    assert f('b') = 1;
    assert f(z) = 2;
    assert f(a) = 1 and f(b) = 2;
    p(t2'('a'), r); assert r = 2;
    p('b', r); assert r = 1;
    assert t1'pos(x) = 2 and t2'pos(x) = 0;
    assert t1'val(0) = 'a';
    assert t1'image('a') = "'a'" report t1'image('a') severity failure;
    assert t2'image(x) = "x";
    assert t1'value("'b'") = 'b';
    assert t1'value(" Y ") = y;
    assert t1'succ('b') = x and t2'pred('a') = z;
    assert t1'leftof(x) = 'b' and t1'rightof(x) = y;
    assert v3(2) = 'Z' and v3'length = 3;
    assert t1'(x) < t1'(y);
    assert t2'high = 'a' and t1'high = y;
    assert character'('a') = s(1);
    report "PASSED";
    wait;
  end process;
end;
