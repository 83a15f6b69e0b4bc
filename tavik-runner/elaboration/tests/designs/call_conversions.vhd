-- Conversions in the associations of out and inout variable parameters: around the formal the formal's
-- value goes back converted into the actual; around the actual of an inout formal the actual's value comes
-- in converted.
entity tb is
end entity tb;

architecture sim of tb is
  type percent is range 0 to 100;

  procedure get_real(variable r : out real) is
  begin
    r := 2.6;
  end procedure get_real;

  procedure scale(variable x : inout real) is
  begin
    x := x * 1.6;
  end procedure scale;

  procedure bump(variable n : inout integer; step : integer) is
  begin
    n := n + step;
  end procedure bump;

  -- Each level converts its own formal around the call of the next.
  procedure halve(variable n : inout integer; depth : natural) is
    variable r : real;
  begin
    r := real(n) / 2.0;
    if depth > 0 then
      halve(real(n) => integer(r), depth => depth - 1);
    end if;
    n := integer(r);
  end procedure halve;
begin
  process
    variable k : integer;
    variable big : integer := 3;
    variable p : percent := 40;
    variable total : real := 1.25;
    type cells is array (1 to 2) of integer;
    variable c : cells := (others => 0);
  begin
    get_real(integer(r) => k);
    report "k = " & integer'image(k);
    scale(integer(x) => real(big));
    report "big = " & integer'image(big);
    bump(percent(n) => integer(p), step => 7);
    report "p = " & percent'image(p);
    get_real(integer(r) => c(2));
    report "c(2) = " & integer'image(c(2));
    bump(real(n) => integer(total), step => 2);
    report "total = " & real'image(total);
    k := 96;
    halve(k, 2);
    report "halved = " & integer'image(k);
    wait;
  end process;
end architecture sim;
