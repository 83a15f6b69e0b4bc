-- A legacy microcode ROM core: the image is written at elaboration by a
-- package constant and read back by the ROM's impure function through
-- std_logic_textio's hread; the datapath uses std_logic_signed arithmetic,
-- std_logic_arith's shl/shr/conv_unsigned and VHDL-2008 reduction operators.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_textio.all;
use std.textio.all;

package ucode_image is
  constant FILE_NAME : string := "core3_ucode.hex";
  constant WORDS : natural := 12;
  impure function write_image return natural;
  constant WRITTEN : natural;
end package;

package body ucode_image is
  impure function write_image return natural is
    file f : text open write_mode is FILE_NAME;
    variable l : line;
    variable w : std_logic_vector(15 downto 0);
  begin
    for i in 0 to WORDS - 1 loop
      w := conv_std_logic_vector(i * 4099 + 7, 16);
      hwrite(l, w);
      write(l, string'("  -- word "));
      write(l, i);
      writeline(f, l);
    end loop;
    return WORDS;
  end function;
  constant WRITTEN : natural := write_image;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_textio.all;
use std.textio.all;
use work.ucode_image.all;

entity ucode_rom is
  port (clk : in std_logic; addr : in std_logic_vector(3 downto 0); q : out std_logic_vector(15 downto 0));
end ucode_rom;

architecture rtl of ucode_rom is
  type rom_t is array (0 to 15) of std_logic_vector(15 downto 0);
  impure function load return rom_t is
    file f : text open read_mode is FILE_NAME;
    variable l : line;
    variable r : rom_t := (others => (others => '1'));
  begin
    assert WRITTEN = WORDS report "image not written" severity failure;
    for i in 0 to WORDS - 1 loop
      readline(f, l);
      hread(l, r(i));
    end loop;
    return r;
  end function;
  constant ROM : rom_t := load;
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      q <= ROM(conv_integer(addr));
    end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_signed.all;


entity signed_acc is
  port (clk, clr : in std_logic; d : in std_logic_vector(7 downto 0);
        acc : buffer std_logic_vector(11 downto 0); neg, allones, parity : out std_logic);
end signed_acc;

architecture rtl of signed_acc is
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if clr = '1' then
        acc <= (others => '0');
      else
        acc <= acc + d;          -- signed: d is sign extended
      end if;
    end if;
  end process;
  neg <= '1' when acc < 0 else '0';
  allones <= and acc;
  parity <= xor acc;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity tb is
end tb;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal addr : std_logic_vector(3 downto 0) := "0000";
  signal q : std_logic_vector(15 downto 0);
  signal clr : std_logic := '1';
  signal d : std_logic_vector(7 downto 0) := (others => '0');
  signal acc : std_logic_vector(11 downto 0);
  signal neg, allones, parity : std_logic;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  rom : entity work.ucode_rom port map (clk, addr, q);
  sa : entity work.signed_acc port map (clk, clr, d, acc, neg, allones, parity);

  process
    variable u : unsigned(15 downto 0);
    variable total : integer := 0;
  begin
    for i in 0 to 13 loop
      addr <= conv_std_logic_vector(i, 4);
      wait until clk'event and clk = '1';
      wait for 1 ns;
      if i < 12 then
        assert conv_integer(unsigned(q)) = (i * 4099 + 7) mod 65536 report "rom word " & integer'image(i) severity error;
      else
        assert q = x"FFFF" report "unwritten word" severity error;
      end if;
      u := unsigned(q);
      total := total + conv_integer(shr(u, conv_unsigned(8, 4)));
    end loop;
    report "sum of high bytes " & integer'image(total) & ", shl(x1, 3) = "
      & integer'image(conv_integer(shl(conv_unsigned(1, 8), conv_unsigned(3, 2))));
    clr <= '0';
    d <= conv_std_logic_vector(-100, 8);
    wait until clk'event and clk = '1';
    wait until clk'event and clk = '1';
    wait for 1 ns;
    report "acc after two -100: " & integer'image(conv_integer(signed(acc))) & " neg " & std_logic'image(neg)
      & " parity " & std_logic'image(parity);
    assert conv_integer(signed(acc)) = -200 and neg = '1' severity error;
    d <= conv_std_logic_vector(127, 8);
    wait until clk'event and clk = '1';
    wait until clk'event and clk = '1';
    wait for 1 ns;
    d <= conv_std_logic_vector(-55, 8);
    wait until clk'event and clk = '1';
    wait for 1 ns;
    report "acc " & integer'image(conv_integer(signed(acc))) & " all ones " & std_logic'image(allones);
    assert allones = '1' severity error;
    stop <= true;
    wait;
  end process;
end bench;
