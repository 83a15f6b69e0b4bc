-- Record and array elements whose range depends on a generic: each instance checks its own bounds.
entity counter_rec is
  generic (MAX : positive);
  port (clk : in bit; wrap : out natural);
end entity;
architecture rtl of counter_rec is
  type state_t is record
    count : natural range 0 to MAX;
    wraps : natural;
  end record;
  type hist_t is array (0 to 1) of integer range -MAX to MAX;
  signal s : state_t := (count => 0, wraps => 0);
  signal hist : hist_t := (others => 0);
begin
  wrap <= s.wraps;
  process (clk)
    variable v : state_t;
  begin
    if clk'event and clk = '1' then
      v := s;
      if v.count = MAX then
        v.count := 0;
        v.wraps := v.wraps + 1;
      else
        v.count := v.count + 1;
      end if;
      s <= v;
      hist <= (hist(1), -v.count);
    end if;
  end process;
  process
    variable bad : state_t;
  begin
    wait for 100 ns;
    report "max " & integer'image(MAX) & ": count " & integer'image(s.count) & ", hist " &
      integer'image(hist(0)) & " " & integer'image(hist(1));
    if MAX = 3 then
      bad.count := MAX + 1;
    end if;
    wait;
  end process;
end architecture;
entity tb is end;
architecture sim of tb is
  signal clk : bit := '0';
  signal w3, w5 : natural;
begin
  clk <= not clk after 5 ns when now < 200 ns;
  a : entity work.counter_rec generic map (MAX => 3) port map (clk, w3);
  b : entity work.counter_rec generic map (MAX => 5) port map (clk, w5);
end;
