-- An AHB-Lite SRAM slave with the bus's pipelined address and data phases,
-- byte/halfword/word transfers by HSIZE with lane enables, wait states from
-- a generic pattern, and an error response for addresses past the memory.
-- The bench is a master with math_real random transactions, a reference
-- model, a summary written with textio and an end by std.env.finish.
-- Arrays of unconstrained vectors and 'subtype/'element are used as newer
-- cores use them.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package ahb_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type ahb_m2s_t is record
    haddr : unsigned;
    htrans : std_logic_vector(1 downto 0);
    hwrite : std_logic;
    hsize : std_logic_vector(2 downto 0);
    hwdata : std_logic_vector;
  end record;
  type ahb_s2m_t is record
    hrdata : std_logic_vector;
    hready, hresp : std_logic;
  end record;
  constant T_IDLE : std_logic_vector(1 downto 0) := "00";
  constant T_NONSEQ : std_logic_vector(1 downto 0) := "10";
  function lanes(addr : unsigned(1 downto 0); size : std_logic_vector(2 downto 0)) return std_logic_vector;
end package;

package body ahb_pkg is
  function lanes(addr : unsigned(1 downto 0); size : std_logic_vector(2 downto 0)) return std_logic_vector is
  begin
    case size is
      when "000" => return std_logic_vector(shift_left(to_unsigned(1, 4), to_integer(addr)));
      when "001" => return std_logic_vector(shift_left(to_unsigned(3, 4), to_integer(addr(1 downto 1)) * 2));
      when others => return "1111";
    end case;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.ahb_pkg.all;

entity ahb_sram is
  generic (WORDS : positive; WAIT_PATTERN : std_logic_vector);
  port (hclk, hresetn : in std_logic; m2s : in ahb_m2s_t; s2m : out ahb_s2m_t);
end entity;

architecture rtl of ahb_sram is
  signal mem : slv_array(0 to WORDS - 1)(31 downto 0) := (others => (others => '0'));
  signal d_valid, d_write, d_err : boolean := false;
  signal d_addr : natural range 0 to WORDS - 1;
  signal d_lanes : std_logic_vector(3 downto 0);
  signal wait_idx : natural range 0 to WAIT_PATTERN'length - 1 := 0;
  signal stall : boolean;
  signal err_phase : natural range 0 to 2 := 0;
  alias pat : std_logic_vector(0 to WAIT_PATTERN'length - 1) is WAIT_PATTERN;
begin
  stall <= d_valid and not d_err and pat(wait_idx) = '1';
  s2m.hready <= '0' when stall or err_phase = 1 else '1';
  s2m.hresp <= '1' when err_phase /= 0 else '0';

  process (hclk, hresetn)
    variable word : std_logic_vector(31 downto 0);
    variable a : natural;
  begin
    if hresetn = '0' then
      d_valid <= false; err_phase <= 0;
    elsif rising_edge(hclk) then
      if err_phase = 1 then
        err_phase <= 2;
      elsif stall then
        wait_idx <= (wait_idx + 1) mod pat'length;
      else
        if err_phase = 2 then err_phase <= 0; end if;
        -- data phase completes
        if d_valid and not d_err and d_write then
          word := mem(d_addr);
          for l in 0 to 3 loop
            if d_lanes(l) = '1' then word(8 * l + 7 downto 8 * l) := m2s.hwdata(8 * l + 7 downto 8 * l); end if;
          end loop;
          mem(d_addr) <= word;
        end if;
        if d_valid then wait_idx <= (wait_idx + 1) mod pat'length; end if;
        -- next address phase
        d_valid <= m2s.htrans = T_NONSEQ;
        a := to_integer(m2s.haddr(m2s.haddr'high downto 2));
        d_err <= m2s.htrans = T_NONSEQ and a >= WORDS;
        if m2s.htrans = T_NONSEQ and a >= WORDS then err_phase <= 1; end if;
        d_addr <= a mod WORDS;
        d_write <= m2s.hwrite = '1';
        d_lanes <= lanes(m2s.haddr(1 downto 0), m2s.hsize);
      end if;
    end if;
  end process;
  s2m.hrdata <= mem(d_addr);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;
use work.ahb_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant WORDS : positive := 16;
  signal hclk : std_logic := '0';
  signal hresetn : std_logic := '0';
  signal m2s : ahb_m2s_t(haddr(7 downto 0), hwdata(31 downto 0));
  signal s2m : ahb_s2m_t(hrdata(31 downto 0));
begin
  hclk <= not hclk after 5 ns;
  hresetn <= '1' after 12 ns;
  dut : entity work.ahb_sram generic map (WORDS => WORDS, WAIT_PATTERN => "0010110")
    port map (hclk, hresetn, m2s, s2m);

  master : process
    variable ref : slv_array(0 to WORDS - 1)(31 downto 0) := (others => (others => '0'));
    variable s1, s2 : positive := 17;
    variable r : real;
    variable addr : natural;
    variable size : natural;
    variable data : m2s.hwdata'subtype;
    variable writes, reads, errors, mismatches : natural := 0;
    variable pend_read : boolean := false;
    variable pend_write : boolean := false;
    variable pend_addr : natural;
    variable pend_lanes : std_logic_vector(3 downto 0);
    variable pend_data : data'subtype;
    variable l : line;
    variable byte : std_logic_vector(7 downto 0);
    variable b : s2m.hrdata'element;
  begin
    m2s.htrans <= T_IDLE; m2s.haddr <= (others => '0'); m2s.hwrite <= '0'; m2s.hsize <= "010";
    m2s.hwdata <= (others => '0');
    wait until hresetn = '1';
    wait until rising_edge(hclk);
    for n in 0 to 59 loop
      uniform(s1, s2, r);
      addr := integer(floor(r * real(WORDS * 4 + 8)));     -- a few past the end
      uniform(s1, s2, r);
      size := integer(floor(r * 3.0));
      addr := addr - addr mod 2**size;
      uniform(s1, s2, r);
      data := std_logic_vector(to_unsigned(integer(floor(r * 65536.0)), 16)) &
              std_logic_vector(to_unsigned(n * 977 mod 65536, 16));
      -- address phase of transfer n, data phase of transfer n-1
      m2s.htrans <= T_NONSEQ;
      m2s.haddr <= to_unsigned(addr, 8);
      m2s.hsize <= std_logic_vector(to_unsigned(size, 3));
      uniform(s1, s2, r);
      m2s.hwrite <= '1' when r < 0.5 else '0';
      if pend_write then m2s.hwdata <= pend_data; end if;
      loop
        wait until rising_edge(hclk);
        if s2m.hresp = '1' and s2m.hready = '0' then
          errors := errors + 1;
          pend_read := false; pend_write := false;
        end if;
        exit when s2m.hready = '1';
      end loop;
      if pend_read and ref(pend_addr) /= s2m.hrdata then
        mismatches := mismatches + 1;
      end if;
      if pend_write then
        for k in 0 to 3 loop
          if pend_lanes(k) = '1' then ref(pend_addr)(8 * k + 7 downto 8 * k) := pend_data(8 * k + 7 downto 8 * k); end if;
        end loop;
        writes := writes + 1;
      elsif pend_read then
        reads := reads + 1;
      end if;
      pend_write := m2s.hwrite = '1' and addr / 4 < WORDS;
      pend_read := m2s.hwrite = '0' and addr / 4 < WORDS;
      pend_addr := addr / 4 mod WORDS;
      pend_lanes := lanes(to_unsigned(addr mod 4, 2), m2s.hsize);
      pend_data := data;
    end loop;
    m2s.htrans <= T_IDLE;
    if pend_write then m2s.hwdata <= pend_data; end if;
    wait until rising_edge(hclk) and s2m.hready = '1';
    b := s2m.hrdata(0);
    write(l, string'("ahb: writes ")); write(l, writes);
    write(l, string'(", reads ")); write(l, reads);
    write(l, string'(", error responses ")); write(l, errors);
    write(l, string'(", mismatches ")); write(l, mismatches);
    writeline(output, l);
    byte := ref(3)(31 downto 24);
    write(l, string'("word 3 = ")); hwrite(l, ref(3)); write(l, string'(" top byte ")); write(l, byte);
    writeline(output, l);
    assert mismatches = 0 report "read data mismatches" severity error;
    assert errors > 0 report "no error response exercised" severity error;
    std.env.finish;
  end process;
end architecture;
