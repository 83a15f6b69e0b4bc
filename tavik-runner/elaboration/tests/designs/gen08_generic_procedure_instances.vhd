package util is
  procedure swap generic (type t) parameter (variable a, b : inout t);
  procedure fill generic (type elem; type vec; function set (v : vec; i : natural; x : elem) return vec) parameter (variable v : inout vec; n : natural; x : elem);
end package;
package body util is
  procedure swap generic (type t) parameter (variable a, b : inout t) is
    variable tmp : t;
  begin
    tmp := a; a := b; b := tmp;
  end procedure;
  procedure fill generic (type elem; type vec; function set (v : vec; i : natural; x : elem) return vec) parameter (variable v : inout vec; n : natural; x : elem) is
  begin
    for i in 0 to n - 1 loop v := set(v, i, x); end loop;
  end procedure;
end package body;

entity tb is end entity;
architecture a of tb is
  procedure swap_int is new work.util.swap generic map (t => integer);
  subtype str3 is string(1 to 3);
  procedure swap_str is new work.util.swap generic map (t => str3);
  type int_vec is array (natural range <>) of integer;
  function set_at (v : int_vec; i : natural; x : integer) return int_vec is
    variable r : int_vec(v'range) := v;
  begin
    r(i) := x;
    return r;
  end function;
  procedure fill_int is new work.util.fill generic map (elem => integer, vec => int_vec, set => set_at);
begin
  process
    variable a : integer := 1;
    variable b : integer := 2;
    variable s1 : str3 := "abc";
    variable s2 : str3 := "xyz";
    variable v : int_vec(0 to 3);
  begin
    swap_int(a, b);
    swap_str(s1, s2);
    v := (others => 0);
    fill_int(v, 4, 9);
    report integer'image(a) & integer'image(b) & " " & s1 & s2 & " " & integer'image(v(0) + v(3));
    assert a = 2 and b = 1 and s1 = "xyz" and s2 = "abc" and v = (9, 9, 9, 9) severity failure;
    wait;
  end process;
end architecture;
