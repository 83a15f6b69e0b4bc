library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package bus_pkg is
  type req_t is record
    addr : std_logic_vector(3 downto 0);
    wdata : std_logic_vector(15 downto 0);
    we : std_logic;
    en : std_logic;
  end record;
  type rsp_t is record
    rdata : std_logic_vector(15 downto 0);
    ack : std_logic;
  end record;
  constant REQ_IDLE : req_t := (addr => (others => '0'), wdata => (others => '0'), we => '0', en => '0');
  type rsp_arr is array (natural range <>) of rsp_t;
  type req_arr is array (natural range <>) of req_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;
entity regfile is
  generic (BASE : natural := 0; RESET_VAL : std_logic_vector(15 downto 0) := x"0000");
  port (clk, rst : in std_logic; req : in req_t; rsp : out rsp_t; dbg : out std_logic_vector(15 downto 0));
end entity;
architecture rtl of regfile is
  type regs_t is array (0 to 15) of std_logic_vector(15 downto 0);
  signal regs : regs_t := (others => RESET_VAL);
begin
  dbg <= regs(0);
  process (clk)
  begin
    if rising_edge(clk) then
      rsp.ack <= '0';
      if rst = '1' then
        regs <= (others => RESET_VAL);
      elsif req.en = '1' then
        rsp.ack <= '1';
        if req.we = '1' then
          regs(to_integer(unsigned(req.addr))) <= std_logic_vector(unsigned(req.wdata) + BASE);
        end if;
        rsp.rdata <= regs(to_integer(unsigned(req.addr)));
      end if;
    end if;
  end process;
end architecture;

architecture inverted of regfile is
  type regs_t is array (0 to 15) of std_logic_vector(15 downto 0);
  signal regs : regs_t := (others => not RESET_VAL);
begin
  dbg <= regs(0);
  process (clk)
  begin
    if rising_edge(clk) then
      rsp.ack <= '0';
      if rst = '1' then
        regs <= (others => not RESET_VAL);
      elsif req.en = '1' then
        rsp.ack <= '1';
        if req.we = '1' then
          regs(to_integer(unsigned(req.addr))) <= not req.wdata;
        end if;
        rsp.rdata <= regs(to_integer(unsigned(req.addr)));
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.bus_pkg.all;
entity bank is
  generic (N : positive := 2; BASE : natural := 0; KIND : string := "plain");
  port (clk, rst : in std_logic; reqs : in req_arr(0 to N - 1); rsps : out rsp_arr(0 to N - 1));
end entity;
architecture struct of bank is
  component regfile is
    generic (BASE : natural := 0; RESET_VAL : std_logic_vector(15 downto 0) := x"0000");
    port (clk, rst : in std_logic; req : in req_t; rsp : out rsp_t; dbg : out std_logic_vector(15 downto 0));
  end component;
begin
  g : for i in 0 to N - 1 generate
    k : case KIND generate
      when p: "plain" =>
        u : regfile generic map (BASE => BASE + i, RESET_VAL => x"A5A5")
          port map (clk => clk, rst => rst, req => reqs(i), rsp => rsps(i), dbg => open);
      when o: others =>
        u : regfile generic map (BASE => BASE + 100 * i)
          port map (clk, rst, reqs(i), rsps(i), open);
    end generate;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;
entity bench is
end entity;
architecture sim of bench is
  component bank is
    generic (N : positive := 2; BASE : natural := 0; KIND : string := "plain");
    port (clk, rst : in std_logic; reqs : in req_arr(0 to N - 1); rsps : out rsp_arr(0 to N - 1));
  end component;
  constant N : positive := 3;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal reqs_a, reqs_b : req_arr(0 to N - 1) := (others => REQ_IDLE);
  signal rsps_a, rsps_b : rsp_arr(0 to N - 1);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  ba : bank generic map (N => N, BASE => 10) port map (clk, rst, reqs_a, rsps_a);
  bb : bank generic map (N => N, BASE => 1000, KIND => "invrt") port map (clk => clk, rst => rst, reqs => reqs_b, rsps => rsps_b);

  process
    variable sum_a, sum_b : unsigned(31 downto 0) := (others => '0');
    variable we : std_logic;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    wait until rising_edge(clk);
    for round in 0 to 1 loop
      we := '1' when round = 0 else '0';
      for a in 0 to 15 loop
        for i in 0 to N - 1 loop
          reqs_a(i) <= (addr => std_logic_vector(to_unsigned(a, 4)), wdata => std_logic_vector(to_unsigned(a * 16 + i, 16)),
                        we => we, en => '1');
          reqs_b(i) <= (std_logic_vector(to_unsigned(15 - a, 4)), std_logic_vector(to_unsigned(a * 3 + i, 16)), we, '1');
        end loop;
        wait until rising_edge(clk);
        wait for 1 ns;
        for i in 0 to N - 1 loop
          assert rsps_a(i).ack = '1' and rsps_b(i).ack = '1' report "no ack" severity error;
          sum_a := sum_a + unsigned(rsps_a(i).rdata);
          sum_b := sum_b + unsigned(rsps_b(i).rdata);
          if a = 3 then
            report "round " & integer'image(round) & " unit " & integer'image(i) & " a=" & to_hstring(rsps_a(i).rdata) & " b=" & to_hstring(rsps_b(i).rdata);
          end if;
        end loop;
      end loop;
    end loop;
    report "sum_a=" & integer'image(to_integer(sum_a)) & " sum_b=" & integer'image(to_integer(sum_b));
    stop <= true;
    wait;
  end process;
end architecture;

configuration tb of bench is
  for sim
    for bb : bank
      use entity work.bank(struct);
      for struct
        for g(1 to 2)
          for k(o)
            for u : regfile use entity work.regfile(rtl); end for;
          end for;
        end for;
      end for;
    end for;
  end for;
end configuration;
