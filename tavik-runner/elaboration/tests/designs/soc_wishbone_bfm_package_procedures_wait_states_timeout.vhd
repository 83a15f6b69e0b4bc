library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package wb_pkg is
  type wb_m2s_t is record
    cyc, stb, we : std_logic;
    adr          : unsigned(7 downto 0);
    dat          : std_logic_vector(31 downto 0);
    sel          : std_logic_vector(3 downto 0);
  end record;
  type wb_s2m_t is record
    ack, err : std_logic;
    dat      : std_logic_vector(31 downto 0);
  end record;
  constant WB_M2S_IDLE : wb_m2s_t := ('0', '0', '0', (others => '0'), (others => '0'), "0000");

  procedure wb_write(signal clk : in std_logic; signal m : out wb_m2s_t; signal s : in wb_s2m_t;
                     adr : natural; dat : std_logic_vector(31 downto 0); sel : std_logic_vector(3 downto 0) := "1111");
  procedure wb_read(signal clk : in std_logic; signal m : out wb_m2s_t; signal s : in wb_s2m_t;
                    adr : natural; dat : out std_logic_vector(31 downto 0); timeout : time := 200 ns);
end package;

package body wb_pkg is
  procedure wb_write(signal clk : in std_logic; signal m : out wb_m2s_t; signal s : in wb_s2m_t;
                     adr : natural; dat : std_logic_vector(31 downto 0); sel : std_logic_vector(3 downto 0) := "1111") is
  begin
    m <= (cyc => '1', stb => '1', we => '1', adr => to_unsigned(adr, 8), dat => dat, sel => sel);
    loop
      wait until rising_edge(clk);
      exit when s.ack = '1' or s.err = '1';
    end loop;
    assert s.err = '0' report "bus error writing " & to_hstring(to_unsigned(adr, 8)) severity warning;
    m <= WB_M2S_IDLE;
  end procedure;

  procedure wb_read(signal clk : in std_logic; signal m : out wb_m2s_t; signal s : in wb_s2m_t;
                    adr : natural; dat : out std_logic_vector(31 downto 0); timeout : time := 200 ns) is
    variable t0 : time;
  begin
    m <= (cyc => '1', stb => '1', we => '0', adr => to_unsigned(adr, 8), dat => (others => '0'), sel => "1111");
    t0 := now;
    loop
      wait until rising_edge(clk) for timeout - (now - t0);
      if now - t0 >= timeout then
        report "read of " & to_hstring(to_unsigned(adr, 8)) & " timed out" severity error;
        dat := (others => 'X');
        exit;
      end if;
      if s.ack = '1' or s.err = '1' then
        dat := s.dat when s.ack = '1' else (others => 'X');
        exit;
      end if;
    end loop;
    m <= WB_M2S_IDLE;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

-- a register bank with byte selects, wait states and a hole that never answers
entity wb_regs is
  generic (WAIT_STATES : natural := 2);
  port (clk, rst : in std_logic; m : in wb_m2s_t; s : out wb_s2m_t);
end entity;

architecture rtl of wb_regs is
  type regs_t is array (0 to 7) of std_logic_vector(31 downto 0);
  signal regs : regs_t := (others => (others => '0'));
  signal waits : natural := 0;
begin
  process (clk)
    variable a : natural;
  begin
    if rising_edge(clk) then
      s.ack <= '0';
      s.err <= '0';
      if rst = '1' then
        waits <= 0;
      elsif m.cyc = '1' and m.stb = '1' and s.ack = '0' and s.err = '0' then
        a := to_integer(m.adr);
        if a >= 16#80# then
          null;                       -- nothing answers here
        elsif waits < WAIT_STATES then
          waits <= waits + 1;
        else
          waits <= 0;
          if a >= regs'length then
            s.err <= '1';
          else
            s.ack <= '1';
            s.dat <= regs(a);
            if m.we = '1' then
              for b in 0 to 3 loop
                if m.sel(b) = '1' then
                  regs(a)(8 * b + 7 downto 8 * b) <= m.dat(8 * b + 7 downto 8 * b);
                end if;
              end loop;
            end if;
          end if;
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
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal m   : wb_m2s_t := WB_M2S_IDLE;
  signal s   : wb_s2m_t;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  rst <= '0' after 20 ns;
  dut : entity work.wb_regs generic map (WAIT_STATES => 2) port map (clk, rst, m, s);

  process
    variable d : std_logic_vector(31 downto 0);
  begin
    wait until rst = '0';
    wb_write(clk, m, s, 1, x"DEADBEEF");
    wb_write(clk, m, s, 1, x"00CAFE00", "0110");
    wb_read(clk, m, s, 1, d);
    report "reg1 = " & to_hstring(d) & " at " & time'image(now);
    assert d = x"DECAFEEF" severity error;
    wb_write(clk, m, s, 9, x"11111111");
    wb_read(clk, m, s, 9, d);
    report "reg9 = " & to_string(d);
    wb_read(clk, m, s, 16#90#, d, timeout => 75 ns);
    report "hole = " & to_hstring(d) & " at " & time'image(now);
    done <= true;
    std.env.finish;
  end process;
end architecture;
