-- A reference-model check with many iterations: a bit-serial CRC-32 design is fed random bytes and its
-- result is compared per packet with a table-driven function model; an LFSR of shift and xor-reduction
-- operators, rotates, resizes and modular products makes the data, and signatures of the whole run are
-- printed so that any difference in the hot loops shows.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package crc_pkg is
  type crc_table_t is array (0 to 255) of unsigned(31 downto 0);
  function make_table return crc_table_t;
  function crc_update(crc : unsigned(31 downto 0); b : std_logic_vector(7 downto 0); t : crc_table_t)
    return unsigned;
  function lfsr_next(s : std_logic_vector(15 downto 0)) return std_logic_vector;
end package;

package body crc_pkg is
  constant POLY : unsigned(31 downto 0) := x"EDB88320";

  function make_table return crc_table_t is
    variable t : crc_table_t;
    variable c : unsigned(31 downto 0);
  begin
    for n in 0 to 255 loop
      c := to_unsigned(n, 32);
      for k in 0 to 7 loop
        if c(0) = '1' then
          c := POLY xor shift_right(c, 1);
        else
          c := shift_right(c, 1);
        end if;
      end loop;
      t(n) := c;
    end loop;
    return t;
  end function;

  function crc_update(crc : unsigned(31 downto 0); b : std_logic_vector(7 downto 0); t : crc_table_t)
    return unsigned is
    variable idx : natural;
  begin
    idx := to_integer(crc(7 downto 0) xor unsigned(b));
    return t(idx) xor (crc srl 8);
  end function;

  function lfsr_next(s : std_logic_vector(15 downto 0)) return std_logic_vector is
    variable fb : std_logic;
  begin
    fb := xor (s and x"B400");
    return s(14 downto 0) & fb;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity crc32_serial is
  port (clk, init, bit_valid, bit_in : in std_logic; crc : out unsigned(31 downto 0));
end entity;

architecture rtl of crc32_serial is
  signal state : unsigned(31 downto 0) := (others => '1');
begin
  process (clk)
    variable s : unsigned(31 downto 0);
  begin
    if rising_edge(clk) then
      if init = '1' then
        state <= (others => '1');
      elsif bit_valid = '1' then
        s := state;
        if (s(0) xor bit_in) = '1' then
          s := shift_right(s, 1) xor x"EDB88320";
        else
          s := shift_right(s, 1);
        end if;
        state <= s;
      end if;
    end if;
  end process;
  crc <= not state;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.crc_pkg.all;

entity tb is
  generic (PACKETS : positive := 12);
end entity;

architecture sim of tb is
  constant TABLE : crc_table_t := make_table;
  signal clk : std_logic := '0';
  signal init, bit_valid, bit_in : std_logic := '0';
  signal crc : unsigned(31 downto 0);
  signal running : boolean := true;
begin
  clk <= not clk after 1 ns when running;
  dut : entity work.crc32_serial port map (clk, init, bit_valid, bit_in, crc);

  stim : process
    variable lfsr : std_logic_vector(15 downto 0) := x"ACE1";
    variable model : unsigned(31 downto 0);
    variable byte : std_logic_vector(7 downto 0);
    variable len : natural;
    variable signature : unsigned(31 downto 0) := (others => '0');
    variable mix : unsigned(15 downto 0) := x"0001";
    variable errors, bytes : natural := 0;
  begin
    -- the standard check value of "123456789"
    model := (others => '1');
    for c in 1 to 9 loop
      model := crc_update(model, std_logic_vector(to_unsigned(character'pos(character'val(48 + c)), 8)), TABLE);
    end loop;
    report "check value x" & to_hstring(not model);
    for p in 1 to PACKETS loop
      init <= '1';
      wait until rising_edge(clk);
      init <= '0';
      model := (others => '1');
      len := 1 + to_integer(unsigned(lfsr(4 downto 0)));
      for i in 1 to len loop
        for k in 1 to 8 loop
          lfsr := lfsr_next(lfsr);
        end loop;
        byte := lfsr(7 downto 0) xor std_logic_vector(rotate_left(unsigned(lfsr(15 downto 8)), p mod 8));
        model := crc_update(model, byte, TABLE);
        bytes := bytes + 1;
        for k in 0 to 7 loop
          bit_in <= byte(k);
          bit_valid <= '1';
          wait until rising_edge(clk);
        end loop;
        mix := resize(mix * unsigned(byte) + 7, 16);
      end loop;
      bit_valid <= '0';
      wait until falling_edge(clk);
      if crc /= not model then
        errors := errors + 1;
        report "packet " & integer'image(p) & ": design x" & to_hstring(crc) & ", model x" & to_hstring(not model)
          severity error;
      end if;
      signature := (signature rol 5) xor crc;
    end loop;
    report integer'image(PACKETS) & " packets, " & integer'image(bytes) & " bytes, " & integer'image(errors)
      & " errors, signature x" & to_hstring(signature) & ", mix x" & to_hstring(mix) & ", lfsr "
      & to_hstring(lfsr) & " at " & time'image(now);
    running <= false;
    wait;
  end process;
end architecture;
