library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Hamming(12,8) plus overall parity: single error correction, double error detection.
package secded_pkg is
  subtype data_t is std_logic_vector(7 downto 0);
  subtype code_t is std_logic_vector(12 downto 0);  -- bit 0 overall parity, bits 1..12 Hamming
  type status_t is (CLEAN, CORRECTED, UNCORRECTABLE);
  function encode(d : data_t) return code_t;
  procedure decode(c : in code_t; d : out data_t; status : out status_t; syndrome : out natural);
end package;

package body secded_pkg is
  function is_power_of_two(n : positive) return boolean is
  begin
    return (n = 1) or (n = 2) or (n = 4) or (n = 8);
  end function;

  function encode(d : data_t) return code_t is
    variable c : code_t := (others => '0');
    variable k : natural := 0;
    variable p : std_logic;
  begin
    for pos in 1 to 12 loop
      if not is_power_of_two(pos) then
        c(pos) := d(k);
        k := k + 1;
      end if;
    end loop;
    for b in 0 to 3 loop
      p := '0';
      for pos in 1 to 12 loop
        if (pos / 2 ** b) mod 2 = 1 and pos /= 2 ** b then
          p := p xor c(pos);
        end if;
      end loop;
      c(2 ** b) := p;
    end loop;
    c(0) := xor c(12 downto 1);
    return c;
  end function;

  procedure decode(c : in code_t; d : out data_t; status : out status_t; syndrome : out natural) is
    variable syn : unsigned(3 downto 0) := "0000";
    variable s : natural;
    variable fixed : code_t := c;
    variable k : natural := 0;
    variable overall : std_logic;
  begin
    -- the syndrome is the xor of the positions of all set bits
    for pos in 1 to 12 loop
      if c(pos) = '1' then
        syn := syn xor to_unsigned(pos, 4);
      end if;
    end loop;
    s := to_integer(syn);
    overall := xor c;
    if s = 0 and overall = '0' then
      status := CLEAN;
    elsif overall = '1' then
      -- a single error: in the Hamming part at s, or in the overall parity bit
      if s <= 12 then
        fixed(s) := not fixed(s);
      end if;
      status := CORRECTED;
    else
      status := UNCORRECTABLE;
    end if;
    for pos in 1 to 12 loop
      if not is_power_of_two(pos) then
        d(k) := fixed(pos);
        k := k + 1;
      end if;
    end loop;
    syndrome := s;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.secded_pkg.all;

-- A memory that stores code words and decodes on read, with a fault-injection port.
entity ecc_ram is
  port (clk, we : in std_logic; addr : in unsigned(3 downto 0); wdata : in data_t;
        flip : in code_t; rdata : out data_t; status : out status_t);
end entity;

architecture rtl of ecc_ram is
  type mem_t is array (0 to 15) of code_t;
  signal mem : mem_t := (others => encode(x"00"));
begin
  process (clk)
    variable d : data_t;
    variable st : status_t;
    variable syn : natural;
  begin
    if rising_edge(clk) then
      if we = '1' then
        mem(to_integer(addr)) <= encode(wdata) xor flip;
      end if;
      decode(mem(to_integer(addr)), d, st, syn);
      rdata <= d;
      status <= st;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.secded_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal we : std_logic := '0';
  signal addr : unsigned(3 downto 0) := x"0";
  signal wdata, rdata : data_t := x"00";
  signal flip : code_t := (others => '0');
  signal status : status_t;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  ram : entity work.ecc_ram port map (clk, we, addr, wdata, flip, rdata, status);

  process
    variable d : data_t;
    variable st : status_t;
    variable syn : natural;
    variable c : code_t;
    type tally_t is array (status_t) of natural;
    variable tally : tally_t := (others => 0);
    variable wrong : natural := 0;
  begin
    -- every data value with every single-bit error and one double error
    for v in 0 to 255 loop
      c := encode(std_logic_vector(to_unsigned(v, 8)));
      for e in -1 to 12 loop
        if e >= 0 then
          c(e) := not c(e);
        end if;
        decode(c, d, st, syn);
        tally(st) := tally(st) + 1;
        if to_integer(unsigned(d)) /= v then
          wrong := wrong + 1;
        end if;
        if e >= 0 then
          c(e) := not c(e);
        end if;
      end loop;
      c(3) := not c(3);
      c(9) := not c(9);
      decode(c, d, st, syn);
      tally(st) := tally(st) + 1;
    end loop;
    report "decoder: clean " & integer'image(tally(CLEAN)) & ", corrected " & integer'image(tally(CORRECTED))
      & ", uncorrectable " & integer'image(tally(UNCORRECTABLE)) & ", wrong data " & integer'image(wrong);
    report "code of A5: " & to_string(encode(x"A5"));

    for i in 0 to 3 loop
      wait until rising_edge(clk);
      we <= '1';
      addr <= to_unsigned(i, 4);
      wdata <= std_logic_vector(to_unsigned(16#3C# + 17 * i, 8));
      flip <= (others => '0');
      case i is
        when 1 => flip(5) <= '1';
        when 2 => flip(0) <= '1';
        when 3 => flip(2) <= '1'; flip(11) <= '1';
        when others => null;
      end case;
    end loop;
    wait until rising_edge(clk);
    we <= '0';
    for i in 0 to 3 loop
      addr <= to_unsigned(i, 4);
      wait until rising_edge(clk);
      wait for 1 ns;
      report "word " & integer'image(i) & ": " & to_hstring(rdata) & " " & status_t'image(status);
    end loop;
    running <= false;
    wait;
  end process;
end architecture;
