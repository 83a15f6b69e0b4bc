library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package wb_pkg is
  type wb_req_t is record
    cyc, stb, we : std_logic;
    adr : unsigned(15 downto 0);
    dat : std_logic_vector(15 downto 0);
    sel : std_logic_vector(1 downto 0);
  end record;
  type wb_rsp_t is record
    ack, err : std_logic;
    dat : std_logic_vector(15 downto 0);
  end record;
  constant WB_REQ_IDLE : wb_req_t := ('0', '0', '0', (others => '0'), (others => '0'), "00");
  constant WB_RSP_IDLE : wb_rsp_t := (ack => '0', err => '0', dat => (others => '0'));
  type wb_req_array is array (natural range <>) of wb_req_t;
  type wb_rsp_array is array (natural range <>) of wb_rsp_t;
  type base_array is array (natural range <>) of unsigned(15 downto 0);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

-- One master to N slaves; slave k owns the 256-byte window at BASES(k).
entity wb_interconnect is
  generic (N : positive; BASES : base_array);
  port (m_req : in wb_req_t; m_rsp : out wb_rsp_t;
        s_req : out wb_req_array(0 to N - 1); s_rsp : in wb_rsp_array(0 to N - 1));
end entity;

architecture rtl of wb_interconnect is
  signal hit : std_logic_vector(0 to N - 1);
begin
  decode : for k in 0 to N - 1 generate
    hit(k) <= '1' when m_req.adr(15 downto 8) = BASES(k)(15 downto 8) else '0';
    process (all)
    begin
      s_req(k) <= m_req;
      s_req(k).stb <= m_req.stb and hit(k);
      s_req(k).cyc <= m_req.cyc and hit(k);
    end process;
  end generate;

  process (all)
  begin
    m_rsp <= WB_RSP_IDLE;
    if m_req.cyc = '1' and m_req.stb = '1' and hit = (hit'range => '0') then
      m_rsp.err <= '1';  -- no slave at this address
    end if;
    for k in 0 to N - 1 loop
      if hit(k) = '1' then
        m_rsp <= s_rsp(k);
      end if;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

-- A RAM slave with byte selects and a configurable number of wait states.
entity wb_ram is
  generic (WORDS : positive := 16; WAIT_STATES : natural := 0);
  port (clk, rst : in std_logic; req : in wb_req_t; rsp : out wb_rsp_t);
end entity;

architecture rtl of wb_ram is
  type mem_t is array (0 to WORDS - 1) of std_logic_vector(15 downto 0);
  signal mem : mem_t := (others => (others => '0'));
  signal waits : natural range 0 to WAIT_STATES := 0;
  signal ack : std_logic := '0';
begin
  rsp.ack <= ack;
  rsp.err <= '0';

  process (clk)
    variable idx : natural;
  begin
    if rising_edge(clk) then
      ack <= '0';
      if rst = '1' then
        waits <= 0;
      elsif req.cyc = '1' and req.stb = '1' and ack = '0' then
        if waits < WAIT_STATES then
          waits <= waits + 1;
        else
          waits <= 0;
          idx := to_integer(req.adr(7 downto 1)) mod WORDS;
          if req.we = '1' then
            for b in 0 to 1 loop
              if req.sel(b) = '1' then
                mem(idx)(8 * b + 7 downto 8 * b) <= req.dat(8 * b + 7 downto 8 * b);
              end if;
            end loop;
          end if;
          rsp.dat <= mem(idx);
          ack <= '1';
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant N : positive := 3;
  constant BASES : base_array(0 to N - 1) := (x"1000", x"2000", x"4000");
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal m_req : wb_req_t := WB_REQ_IDLE;
  signal m_rsp : wb_rsp_t;
  signal s_req : wb_req_array(0 to N - 1);
  signal s_rsp : wb_rsp_array(0 to N - 1);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  ic : entity work.wb_interconnect generic map (N => N, BASES => BASES)
    port map (m_req => m_req, m_rsp => m_rsp, s_req => s_req, s_rsp => s_rsp);

  rams : for k in 0 to N - 1 generate
    ram : entity work.wb_ram generic map (WORDS => 16, WAIT_STATES => k)
      port map (clk => clk, rst => rst, req => s_req(k), rsp => s_rsp(k));
  end generate;

  process
    procedure wb_cycle(adr : natural; we : std_logic; dat : std_logic_vector(15 downto 0);
                       sel : std_logic_vector(1 downto 0); rdata : out std_logic_vector(15 downto 0);
                       cycles : out natural; err : out boolean) is
      variable count : natural := 0;
    begin
      m_req <= (cyc => '1', stb => '1', we => we, adr => to_unsigned(adr, 16), dat => dat, sel => sel);
      loop
        wait until rising_edge(clk);
        count := count + 1;
        exit when m_rsp.ack = '1' or m_rsp.err = '1' or count = 20;
      end loop;
      rdata := m_rsp.dat;
      err := m_rsp.err = '1';
      cycles := count;
      m_req <= WB_REQ_IDLE;
      wait until rising_edge(clk);
    end procedure;

    variable d : std_logic_vector(15 downto 0);
    variable cycles : natural;
    variable err : boolean;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for k in 0 to N - 1 loop
      wb_cycle(to_integer(BASES(k)) + 4, '1', std_logic_vector(to_unsigned(16#A000# + k * 16#111#, 16)), "11",
               d, cycles, err);
      report "write slave " & integer'image(k) & ": " & integer'image(cycles) & " cycles";
    end loop;
    wb_cycle(16#2004#, '1', x"FFEE", "01", d, cycles, err);  -- low byte only
    for k in 0 to N - 1 loop
      wb_cycle(to_integer(BASES(k)) + 4, '0', x"0000", "11", d, cycles, err);
      report "read slave " & integer'image(k) & ": " & to_hstring(d) & " in " & integer'image(cycles) & " cycles";
    end loop;
    wb_cycle(16#3000#, '0', x"0000", "11", d, cycles, err);
    report "unmapped address: error " & boolean'image(err) & " after " & integer'image(cycles) & " cycles";
    running <= false;
    wait;
  end process;
end architecture;
