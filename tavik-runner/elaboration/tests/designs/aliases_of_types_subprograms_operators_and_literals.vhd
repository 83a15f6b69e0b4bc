package p is
  type state is (idle, busy, done);
  function nxt(s : state) return state;
  procedure bump(variable n : inout integer; k : integer := 1);
end package;
package body p is
  function nxt(s : state) return state is begin if s = done then return idle; else return state'succ(s); end if; end function;
  procedure bump(variable n : inout integer; k : integer := 1) is begin n := n + k; end procedure;
end package body;
entity tb is end entity;
architecture a of tb is
  alias st is work.p.state;
  alias go is work.p.nxt [work.p.state return work.p.state];
  alias inc is work.p.bump [integer, integer];
  alias fin is work.p.done [return work.p.state];
  alias plus is "+" [integer, integer return integer];
  alias bv_and is "and" [bit_vector, bit_vector return bit_vector];
  alias char_a is 'a' [return character];
  alias std_int is std.standard.integer;
begin
  process
    variable s : st := st'left;
    variable n : std_int := 1;
  begin
    s := go(s);
    assert s = busy report "alias type brings literal" severity failure;
    s := go(go(s));
    assert s = idle report "go twice" severity failure;
    assert go(busy) = fin report "fin alias" severity failure;
    inc(n); inc(n, 5);
    assert n = 7 report "inc" severity failure;
    assert plus(2, 3) = 5 report "plus" severity failure;
    assert bv_and("1100", "1010") = "1000" report "bv_and" severity failure;
    assert char_a = 'a' report "char alias" severity failure;
    assert st'image(fin) = "done" report "image via alias" severity failure;
    assert s < fin report "relational via alias type" severity failure;
    report "PASSED";
    wait;
  end process;
end architecture;
