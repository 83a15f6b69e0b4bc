entity counter is
  port (clk : in bit; reset : in bit := '0'; count : out integer; wrapped : buffer boolean);
end entity counter;

architecture rtl of counter is
  signal value : integer := 0;
begin
  step : process (clk)
  begin
    if clk'event and clk = '1' then
      if reset = '1' or value = 5 then
        value <= 0;
      else
        value <= value + 1;
      end if;
    end if;
  end process;
  count <= value;
  wrapped <= value = 5;

  watch : process (wrapped)
  begin
    if wrapped then
      report "wrapped at " & integer'image(value);
    end if;
  end process;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : bit := '0';
  signal count : integer := 0;
  signal wrapped : boolean;
begin
  clk <= not clk after 5 ns;

  u : entity work.counter port map (clk => clk, count => count, wrapped => wrapped);

  checker : process
  begin
    wait for 1 ns;
    report "count starts at " & integer'image(count);
    wait for 100 ns;
    report "count = " & integer'image(count) & ", wrapped = " & boolean'image(wrapped);
    std.env.stop(0);
  end process;
end architecture sim;
