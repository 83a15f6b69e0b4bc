library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity crc8 is
  port (clk, rst, valid : in std_logic; din : in std_logic_vector(7 downto 0); crc : out std_logic_vector(7 downto 0));
end entity;
architecture rtl of crc8 is
  signal r : std_logic_vector(7 downto 0) := (others => '0');
begin
  process (clk)
    variable c : std_logic_vector(7 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        r <= (others => '0');
      elsif valid = '1' then
        c := r xor din;
        for i in 0 to 7 loop
          if c(7) = '1' then c := (c(6 downto 0) & '0') xor x"07"; else c := c(6 downto 0) & '0'; end if;
        end loop;
        r <= c;
      end if;
    end if;
  end process;
  crc <= r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
  generic (CYCLES : positive := 60000);
end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal valid : std_logic := '0';
  signal din, crc : std_logic_vector(7 downto 0) := (others => '0');
  signal lfsr : std_logic_vector(15 downto 0) := x"ACE1";
  signal done : boolean := false;
  function crc_step(r, d : std_logic_vector(7 downto 0)) return std_logic_vector is
    variable c : std_logic_vector(7 downto 0) := r xor d;
  begin
    for i in 0 to 7 loop
      c := (c(6 downto 0) & '0') xor x"07" when c(7) = '1' else c(6 downto 0) & '0';
    end loop;
    return c;
  end function;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.crc8 port map (clk, rst, valid, din, crc);
  gen : process (clk)
  begin
    if rising_edge(clk) then
      lfsr <= lfsr(14 downto 0) & (lfsr(15) xor lfsr(13) xor lfsr(12) xor lfsr(10));
    end if;
  end process;
  stim : process
    variable model : std_logic_vector(7 downto 0) := (others => '0');
    variable errors, sent : natural := 0;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for i in 1 to CYCLES loop
      wait until falling_edge(clk);
      if crc /= model then errors := errors + 1; end if;
      valid <= lfsr(0) or lfsr(3);
      din <= lfsr(15 downto 8);
      if (lfsr(0) or lfsr(3)) = '1' then model := crc_step(model, lfsr(15 downto 8)); sent := sent + 1; end if;
    end loop;
    wait until falling_edge(clk);
    if crc /= model then errors := errors + 1; end if;
    report "sent " & integer'image(sent) & " bytes, crc " & to_hstring(crc) & " model " & to_hstring(model) &
           " errors " & integer'image(errors) & " at " & time'image(now);
    done <= true;
    wait;
  end process;
end architecture;
