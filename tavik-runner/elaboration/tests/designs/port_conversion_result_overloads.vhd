-- Conversions of formals by functions overloaded only by their result: the type of the actual's object
-- picks the function, in port maps and in procedure calls, around out and inout formals.
entity src is
  port (q : out bit; v : inout bit);
end entity;
architecture a of src is
begin
  q <= '1';
  process
  begin
    v <= '0';
    wait for 1 ns;
    v <= not v;
    wait;
  end process;
end architecture;
entity tb is
end entity;
architecture bench of tb is
  function cv(b : bit) return integer is
  begin
    return bit'pos(b) + 10;
  end function;
  function cv(b : bit) return boolean is
  begin
    return b = '1';
  end function;
  function back(i : integer) return bit is
  begin
    return bit'val(i mod 2);
  end function;
  function back(b : boolean) return bit is
  begin
    if b then return '1'; end if;
    return '0';
  end function;
  signal k, n : integer := 0;
  signal f : boolean := false;
  procedure put(q : out bit) is
  begin
    q := '1';
  end procedure;
  procedure flip(x : inout bit) is
  begin
    x := not x;
  end procedure;
begin
  u1 : entity work.src port map (cv(q) => k, cv(v) => back(n));
  u2 : entity work.src port map (cv(q) => f, v => open);
  process
    variable i : integer := 0;
    variable b : boolean := false;
  begin
    put(cv(q) => i);
    put(cv(q) => b);
    report "put: " & integer'image(i) & " " & boolean'image(b);
    flip(cv(x) => back(i));
    flip(cv(x) => back(b));
    report "flip: " & integer'image(i) & " " & boolean'image(b);
    wait for 2 ns;
    report "ports: " & integer'image(k) & " " & boolean'image(f) & " " & integer'image(n);
    wait;
  end process;
end architecture;
