-- Round-robin arbiter granting several request/grant masters access to one shared memory port; the
-- masters are a for-generate of instances and the grant vector is computed with a rotated priority mask.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity rr_arbiter is
  generic (N : positive := 4);
  port (clk, rst : in std_logic; req : in std_logic_vector(N - 1 downto 0); handover : in std_logic;
        grant : out std_logic_vector(N - 1 downto 0));
end entity;

architecture rtl of rr_arbiter is
  signal last : natural range 0 to N - 1 := N - 1;
  signal held : std_logic_vector(N - 1 downto 0) := (others => '0');

  function pick(r : std_logic_vector; from : natural) return integer is
    alias rv : std_logic_vector(r'length - 1 downto 0) is r;
    variable k : natural;
  begin
    for i in 1 to r'length loop
      k := (from + i) mod r'length;
      if rv(k) = '1' then return k; end if;
    end loop;
    return -1;
  end function;
begin
  grant <= held;
  process (clk)
    variable winner : integer;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        held <= (others => '0'); last <= N - 1;
      elsif held = (held'range => '0') or handover = '1' then
        winner := pick(req and not held, last);
        held <= (others => '0');
        if winner >= 0 then
          held(winner) <= '1';
          last <= winner;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity master is
  generic (ID : natural; BURSTS : positive; LEN : positive);
  port (clk : in std_logic; grant : in std_logic; req : out std_logic; we : out std_logic;
        addr : out unsigned(5 downto 0); data : out std_logic_vector(7 downto 0); last : out std_logic);
end entity;

architecture behav of master is
begin
  process
    variable base : natural;
  begin
    req <= '0'; we <= '0'; last <= '0'; addr <= (others => '0'); data <= (others => '0');
    wait for (ID * 3 + 1) * 10 ns;
    for b in 0 to BURSTS - 1 loop
      req <= '1';
      wait until rising_edge(clk) and grant = '1';
      base := ID * 16 + b * LEN;
      for i in 0 to LEN - 1 loop
        we <= '1';
        addr <= to_unsigned(base + i, 6);
        data <= std_logic_vector(to_unsigned(ID * 64 + b * 8 + i, 8));
        last <= '1' when i = LEN - 1 else '0';
        if i = LEN - 1 then req <= '0'; end if;
        wait until rising_edge(clk);
      end loop;
      we <= '0'; last <= '0';
      wait until rising_edge(clk);
    end loop;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant N : positive := 3;
  type addr_array is array (0 to N - 1) of unsigned(5 downto 0);
  type data_array is array (0 to N - 1) of std_logic_vector(7 downto 0);
  type mem_t is array (0 to 63) of std_logic_vector(7 downto 0);
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req, grant, wes, lasts : std_logic_vector(N - 1 downto 0);
  signal addrs : addr_array;
  signal datas : data_array;
  signal handover : std_logic;
  signal mem : mem_t := (others => x"00");
  signal order : string(1 to 12) := (others => ' ');
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  rst <= '0' after 15 ns;
  arb : entity work.rr_arbiter generic map (N => N) port map (clk, rst, req, handover, grant);
  masters : for i in 0 to N - 1 generate
    m : entity work.master generic map (ID => i, BURSTS => 3 - i mod 2, LEN => 2 + i)
      port map (clk, grant(i), req(i), wes(i), addrs(i), datas(i), lasts(i));
  end generate;
  handover <= or (lasts and grant);

  memory : process (clk)
    variable grants_seen : natural := 0;
  begin
    if rising_edge(clk) then
      for i in 0 to N - 1 loop
        if grant(i) = '1' and wes(i) = '1' then
          mem(to_integer(addrs(i))) <= datas(i);
          if lasts(i) = '1' then
            grants_seen := grants_seen + 1;
            order(grants_seen) <= character'val(character'pos('0') + i);
          end if;
        end if;
      end loop;
    end if;
  end process;

  process
    variable sum : natural := 0;
  begin
    wait for 700 ns;
    for a in mem'range loop
      sum := sum + to_integer(unsigned(mem(a)));
    end loop;
    report "burst order " & order & " checksum " & integer'image(sum) & " mem(16) " & to_hstring(mem(16))
      & " mem(35) " & to_hstring(mem(35));
    finished <= true;
    wait;
  end process;
end architecture;
