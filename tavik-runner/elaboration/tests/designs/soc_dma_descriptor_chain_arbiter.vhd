-- A scatter-gather DMA engine sharing a memory with a CPU model through a
-- fixed-priority arbiter: descriptors (source, destination, length, next)
-- are records read from memory, the engine copies word by word and follows
-- the chain until a null link, and raises a done interrupt. The CPU keeps
-- issuing its own reads, so the DMA is stalled whenever the CPU wins.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package dma_pkg is
  subtype word_t is unsigned(15 downto 0);
  type word_array is array (natural range <>) of word_t;
  type master_req_t is record
    req, we : std_logic;
    addr : natural range 0 to 255;
    wdata : word_t;
  end record;
  constant IDLE_REQ : master_req_t := ('0', '0', 0, (others => '0'));
  type master_reqs_t is array (natural range <>) of master_req_t;
  type desc_t is record
    src, dst, len, next_desc : natural range 0 to 255;
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dma_pkg.all;

entity shared_mem is
  generic (INIT : word_array(0 to 255));
  port (clk : in std_logic; reqs : in master_reqs_t(0 to 1);
        grant : out std_logic_vector(0 to 1); rdata : out word_t;
        dump : out word_array(0 to 255));
end entity;

architecture rtl of shared_mem is
  signal mem : word_array(0 to 255) := INIT;
begin
  dump <= mem;

  -- fixed priority, lowest index first; reads are answered in the same cycle
  arbiter : process (reqs, mem)
  begin
    grant <= "00";
    rdata <= (others => '0');
    for m in reqs'range loop
      if reqs(m).req = '1' then
        grant(m) <= '1';
        rdata <= mem(reqs(m).addr);
        exit;
      end if;
    end loop;
  end process;

  writes : process (clk)
  begin
    if rising_edge(clk) then
      for m in reqs'range loop
        if reqs(m).req = '1' then
          if reqs(m).we = '1' then mem(reqs(m).addr) <= reqs(m).wdata; end if;
          exit;
        end if;
      end loop;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dma_pkg.all;

entity dma is
  port (clk, rst, go : in std_logic; first : in natural range 0 to 255;
        m : out master_req_t; grant : in std_logic; rdata : in word_t;
        irq : out std_logic; copied : out natural);
end entity;

architecture rtl of dma is
  type st_t is (IDLE, FETCH, COPY_RD, COPY_WR, DONE);
  signal st : st_t := IDLE;
  signal d : desc_t;
  signal field : natural range 0 to 3;
  signal desc_addr : natural range 0 to 255;
  signal n : natural := 0;
  signal count : natural := 0;
begin
  copied <= count;
  process (clk)
    variable v : natural;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        st <= IDLE; m <= IDLE_REQ; irq <= '0'; count <= 0;
      else
        case st is
          when IDLE =>
            irq <= '0';
            if go = '1' then
              desc_addr <= first; field <= 0; st <= FETCH;
              m <= ('1', '0', first, (others => '0'));
            end if;
          when FETCH =>
            if grant = '1' then
              v := to_integer(rdata);
              case field is
                when 0 => d.src <= v;
                when 1 => d.dst <= v;
                when 2 => d.len <= v;
                when 3 => d.next_desc <= v;
              end case;
              if field = 3 then
                n <= 0; st <= COPY_RD;
                m <= ('1', '0', d.src, (others => '0'));
              else
                field <= field + 1;
                m.addr <= desc_addr + field + 1;
              end if;
            end if;
          when COPY_RD =>
            if grant = '1' then
              m <= ('1', '1', d.dst + n, rdata);
              st <= COPY_WR;
            else
              m.addr <= d.src + n;
            end if;
          when COPY_WR =>
            if grant = '1' then
              count <= count + 1;
              if n + 1 = d.len then
                if d.next_desc = 0 then
                  m <= IDLE_REQ; st <= DONE;
                else
                  desc_addr <= d.next_desc; field <= 0; st <= FETCH;
                  m <= ('1', '0', d.next_desc, (others => '0'));
                end if;
              else
                n <= n + 1;
                m <= ('1', '0', d.src + n + 1, (others => '0'));
                st <= COPY_RD;
              end if;
            end if;
          when DONE =>
            irq <= '1'; st <= IDLE;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dma_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  function image return word_array is
    variable w : word_array(0 to 255) := (others => (others => '0'));
  begin
    -- descriptors at 16, 20 and 24, linked; data at 100.. and 130..
    w(16 to 19) := (to_unsigned(100, 16), to_unsigned(200, 16), to_unsigned(5, 16), to_unsigned(20, 16));
    w(20 to 23) := (to_unsigned(130, 16), to_unsigned(205, 16), to_unsigned(3, 16), to_unsigned(24, 16));
    w(24 to 27) := (to_unsigned(100, 16), to_unsigned(220, 16), to_unsigned(2, 16), to_unsigned(0, 16));
    for i in 0 to 9 loop
      w(100 + i) := to_unsigned(1000 + i, 16);
      w(130 + i) := to_unsigned(2000 + i, 16);
    end loop;
    return w;
  end function;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal go, irq : std_logic := '0';
  signal reqs : master_reqs_t(0 to 1) := (others => IDLE_REQ);
  signal grant : std_logic_vector(0 to 1);
  signal rdata : word_t;
  signal copied : natural;
  signal cpu_reads : natural := 0;
  signal m : word_array(0 to 255);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  mem : entity work.shared_mem generic map (image) port map (clk, reqs, grant, rdata, m);
  eng : entity work.dma port map (clk, rst, go, 16, reqs(1), grant(1), rdata, irq, copied);

  -- the CPU reads every third cycle and has priority
  cpu : process (clk)
    variable phase : natural := 0;
  begin
    if rising_edge(clk) then
      phase := (phase + 1) mod 3;
      reqs(0) <= IDLE_REQ;
      if phase = 0 and not done then
        reqs(0) <= ('1', '0', 100 + cpu_reads mod 8, (others => '0'));
      end if;
      if grant(0) = '1' then cpu_reads <= cpu_reads + 1; end if;
    end if;
  end process;

  process
  begin
    wait for 22 ns;
    rst <= '0';
    wait until falling_edge(clk);
    go <= '1';
    wait until falling_edge(clk);
    go <= '0';
    wait until irq = '1' for 5 us;
    assert irq = '1' report "no completion interrupt" severity failure;
    report "dma copied " & integer'image(copied) & " words, cpu reads " & integer'image(cpu_reads) &
      " at " & time'image(now);
    done <= true;
    wait;
  end process;

  check : process
  begin
    wait until irq = '1';
    for i in 0 to 4 loop
      assert m(200 + i) = 1000 + i report "first block word " & integer'image(i) severity error;
    end loop;
    for i in 0 to 2 loop
      assert m(205 + i) = 2000 + i report "second block word " & integer'image(i) severity error;
    end loop;
    assert m(220) = 1000 and m(221) = 1001 and m(222) = 0 report "third block" severity error;
    report "memory image checked";
    wait;
  end process;
end architecture;
