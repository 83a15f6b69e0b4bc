package pk is
  signal ps : bit;
  constant pc : integer := 1;
end;
entity leaf is end;
architecture a of leaf is
begin
  process begin
    report leaf'path_name & " " & leaf'instance_name & " " & a'path_name;
    wait;
  end process;
end;
entity tb is end;
use work.pk.all;
architecture a of tb is
  type cm is array (natural range <>, natural range <>) of character;
  constant grid : cm := ("ab", "cd", "ef");
  type t1 is (x, y);
  function g(v : integer) return integer is begin return v; end;
  function rev_cols(m : cm) return string is
    variable s : string(1 to m'length(2));
    variable k : positive := 1;
  begin
    for j in m'reverse_range(2) loop
      s(k) := m(m'low(1), j);
      k := k + 1;
    end loop;
    return s;
  end;
begin
  u : entity work.leaf;
  process begin
    report work.pk.ps'path_name & " " & work.pk.pc'instance_name;
    report g'simple_name & " " & x'simple_name & " " & t1'simple_name & " " & work.pk'simple_name;
    assert grid(2, 1) = 'f' and grid'length(1) = 3;
    assert rev_cols(grid) = "ba" report rev_cols(grid);
    report "PASSED";
    wait;
  end process;
end;
