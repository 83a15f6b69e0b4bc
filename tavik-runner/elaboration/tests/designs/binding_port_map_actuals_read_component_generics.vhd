-- The port maps of the binding indications give in ports of the entity literals and values computed from
-- the component's generics (`load => S`), and leave an out port open; the entity counts from them.
entity cnt is
  generic (STEP : integer := 1; LIMIT : integer := 100);
  port (clk : in bit; en : in bit; load : in integer; q : out integer; wrap : out bit);
end entity;
architecture a of cnt is
begin
  process (clk)
    variable v : integer := 0;
    variable first : boolean := true;
  begin
    if clk'event and clk = '1' then
      if first then v := load; first := false; end if;
      if en = '1' then
        v := v + STEP;
        if v > LIMIT then v := 0; wrap <= '1'; else wrap <= '0'; end if;
      end if;
      q <= v;
    end if;
  end process;
end architecture;
entity top is end entity;
architecture rtl of top is
  component counter is
    generic (S : integer);
    port (clk : in bit; q : out integer);
  end component;
  signal clk : bit := '0';
  signal q1, q2 : integer := -1;
begin
  c1 : counter generic map (S => 3) port map (clk, q1);
  c2 : counter generic map (S => 7) port map (clk => clk, q => q2);
  process begin
    for i in 1 to 6 loop
      clk <= '1'; wait for 1 ns; clk <= '0'; wait for 1 ns;
      report "q1=" & integer'image(q1) & " q2=" & integer'image(q2);
    end loop;
    wait;
  end process;
end architecture;
configuration tb of top is
  for rtl
    for c1 : counter
      use entity work.cnt(a) generic map (STEP => S, LIMIT => 10)
        port map (clk => clk, en => '1', load => 100, q => q, wrap => open);
    end for;
    for c2 : counter
      use entity work.cnt(a) generic map (STEP => S * 2, LIMIT => S * 5)
        port map (clk, '1', S, q, open);
    end for;
  end for;
end configuration;
