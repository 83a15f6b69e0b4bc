library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_pkg.all;

-- true dual port on two clocks, as vendor templates write it: a shared variable that both ports'
-- processes access; the initial contents come from a raw binary file, one byte a word
entity tdp_ram is
  generic (
    ADDR_W    : positive := 5;
    INIT_FILE : string := "");
  port (
    clka, clkb   : in std_logic;
    wea, web     : in std_logic;
    addra, addrb : in std_logic_vector(ADDR_W - 1 downto 0);
    dina, dinb   : in std_logic_vector(7 downto 0);
    douta, doutb : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of tdp_ram is
  type mem_t is array (0 to 2 ** ADDR_W - 1) of std_logic_vector(7 downto 0);

  impure function load_bin(name : string) return mem_t is
    file f : byte_file_t;
    variable status : file_open_status;
    variable c : character;
    variable m : mem_t := (others => (others => '0'));
  begin
    if name = "" then
      return m;
    end if;
    file_open(status, f, name, read_mode);
    assert status = open_ok report "tdp_ram: cannot open " & name severity failure;
    for i in m'range loop
      exit when endfile(f);
      read(f, c);
      m(i) := std_logic_vector(to_unsigned(character'pos(c), 8));
    end loop;
    file_close(f);
    return m;
  end function;

  shared variable mem : mem_t := load_bin(INIT_FILE);
begin
  port_a : process (clka)
  begin
    if rising_edge(clka) then
      if wea = '1' then
        mem(to_integer(unsigned(addra))) := dina;
      end if;
      douta <= mem(to_integer(unsigned(addra)));
    end if;
  end process;

  port_b : process (clkb)
  begin
    if rising_edge(clkb) then
      doutb <= mem(to_integer(unsigned(addrb)));
      if web = '1' then
        mem(to_integer(unsigned(addrb))) := dinb;
      end if;
    end if;
  end process;
end architecture;
