entity sink is
  port (d : in bit_vector; width : out natural; left_bound : out natural);
end entity sink;

architecture rtl of sink is
begin
  width <= d'length;
  left_bound <= d'left;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  signal bus5 : bit_vector(9 downto 5) := "10101";
  signal w, lb : natural;

  function middle(s : string) return string is
  begin
    return s(s'left + 1 to s'right - 1);
  end function;

  function built(n : natural) return bit_vector is
    variable r : bit_vector(n + 9 downto 10) := (others => '1');
  begin
    return r;
  end function;

  procedure bounds(v : bit_vector; l, r : out integer; up : out boolean) is
  begin
    l := v'left;
    r := v'right;
    up := v'ascending;
  end procedure;
begin
  u : entity work.sink port map (d => bus5, width => w, left_bound => lb);

  process
    constant m : string := middle("wxyz");
    constant b : bit_vector := built(3);
    constant lit : string := "hello";
    variable target : string(1 to 2);
    variable l, r : integer;
    variable up : boolean;
    alias rev : bit_vector(0 to 4) is bus5;
  begin
    -- a function result keeps the bounds of its return expression
    assert m = "xy" and m'left = 2 and m'right = 3 report "middle bounds " & integer'image(m'left);
    assert b'left = 12 and b'right = 10 and not b'ascending and b = "111";
    -- an unconstrained constant takes the bounds of its literal: the index subtype's left, ascending
    assert lit'left = 1 and lit'right = 5;
    -- assignment slides the value into the target's bounds
    target := m;
    assert target(1) = 'x' and target(2) = 'y';
    bounds(bus5, l, r, up);
    assert l = 9 and r = 5 and not up;
    bounds(bus5(7 downto 6), l, r, up);
    assert l = 7 and r = 6;
    bounds("011", l, r, up);
    assert l = 0 and r = 2 and up;
    assert rev(0) = '1' and rev(1) = '0' and rev'left = 0;
    wait for 1 ns;
    assert w = 5 and lb = 9 report "port bounds from the actual";
    report "bounds " & m & " " & integer'image(m'left) & " " & integer'image(b'left) & " " & integer'image(w) & " " & integer'image(lb);
    report "done";
    wait;
  end process;
end architecture sim;
