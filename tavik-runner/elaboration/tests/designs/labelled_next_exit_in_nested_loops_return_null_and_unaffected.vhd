entity tb is end;
architecture a of tb is
  signal s, t : integer := 0;
  signal en : boolean := false;
  procedure early(x : integer; r : out integer) is
  begin
    r := 1;
    if x > 0 then return; end if;
    r := 2;
  end;
begin
  s <= 5 when en else unaffected;
  process
    variable n, r : integer := 0;
  begin
    outer : for i in 1 to 5 loop
      inner : for j in 1 to 5 loop
        next outer when j = 3;
        exit outer when i = 4;
        n := n + 1;
      end loop inner;
    end loop outer;
    assert n = 6 report integer'image(n) severity failure;
    n := 0;
    l1 : while true loop
      l2 : loop
        n := n + 1;
        exit l1 when n = 7;
        next l2 when n mod 2 = 0;
        exit l2;
      end loop;
    end loop;
    assert n = 7;
    early(1, r); assert r = 1;
    early(0, r); assert r = 2;
    null;
    assert true;
    case n is
      when 7 => null;
      when others => assert false;
    end case;
    wait for 1 ns;
    assert s = 0;
    en <= true;
    wait for 1 ns;
    assert s = 5;
    en <= false;
    t <= 3;
    wait for 1 ns;
    assert s = 5;
    t <= 1 when n = 0 else unaffected;
    wait for 1 ns;
    assert t = 3;
    report "PASSED";
    wait;
  end process;
end;
