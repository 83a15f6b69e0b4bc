-- A configuration binds components with generic types and subprograms, one given a value attribute.
entity acc is
  generic (type t; zero : t; function plus(a, b : t) return t; function img(x : t) return string);
  port (x : in t; go : in bit);
end entity;
architecture sum of acc is
begin
  process (go)
    variable s : t := zero;
  begin
    if go = '1' then
      s := plus(s, x);
      report "sum arch: " & img(s);
    end if;
  end process;
end architecture;
architecture last of acc is
begin
  process (go) begin
    if go = '1' then report "last arch: " & img(x); end if;
  end process;
end architecture;
entity top is end entity;
architecture a of top is
  component acc_c is
    generic (type t; zero : t; function plus(a, b : t) return t; function img(x : t) return string);
    port (x : in t; go : in bit);
  end component;
  function addi(a, b : integer) return integer is begin return a + b; end function;
  function addr(a, b : real) return real is begin return a + b; end function;
  signal go : bit := '0';
  signal xi : integer := 3;
  signal xr : real := 0.25;
begin
  ui : acc_c generic map (t => integer, zero => 0, plus => addi, img => integer'image) port map (xi, go);
  ur : acc_c generic map (t => real, zero => 1.0, plus => addr, img => real'image) port map (xr, go);
  process begin
    for i in 1 to 3 loop
      go <= '1'; wait for 1 ns; go <= '0'; wait for 1 ns;
      xi <= xi * 2; xr <= xr + 0.5;
    end loop;
    wait;
  end process;
end architecture;
configuration tb of top is
  for a
    for ui : acc_c use entity work.acc(sum); end for;
    for ur : acc_c use entity work.acc(last); end for;
  end for;
end configuration;
