-- 'PATH_NAME and 'INSTANCE_NAME of a process, its variable, a signal and a function, in direct and component instances.
entity cnt is
  generic (w : positive := 4);
  port (clk : in bit; q : out natural);
end;
architecture rtl of cnt is
  signal r : natural := 0;
  function nm return string is begin return nm'instance_name; end;
begin
  q <= r;
  tick : process (clk)
    variable hits : natural := 0;
  begin
    if clk = '1' and clk'event then
      r <= (r + 1) mod 2 ** w;
      hits := hits + 1;
      if hits = 1 then
        report tick'path_name & " | " & tick'instance_name & " | " & hits'path_name & " | " & r'instance_name & " | " & nm;
      end if;
    end if;
  end process;
end;
entity tb is end;
architecture t of tb is
  signal clk : bit;
  type nat_arr is array (natural range <>) of natural;
  signal qs : nat_arr(0 to 2);
  component cnt_c is
    generic (w : positive := 4);
    port (clk : in bit; q : out natural);
  end component;
  for all : cnt_c use entity work.cnt(rtl);
begin
  clk <= '1' after 5 ns, '0' after 10 ns;
  direct : entity work.cnt generic map (3) port map (clk, qs(0));
  viacomp : cnt_c generic map (5) port map (clk, qs(1));
  nest : block
    signal inner_clk : bit;
  begin
    inner_clk <= clk;
    deep : for j in 3 downto 3 generate
      u : cnt_c port map (inner_clk, qs(2));
    end generate;
  end block;
end;
