-- Single-port RAM inference templates on a signal array: read-first and
-- write-first forms side by side, indexed with conv_integer, with an
-- initial contents function and an output register with a clock enable.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity sp_ram is
  generic (WRITE_FIRST : boolean := false);
  port (clk, en, we : in std_logic;
        addr : in std_logic_vector(2 downto 0);
        di : in std_logic_vector(7 downto 0);
        do : out std_logic_vector(7 downto 0));
end sp_ram;

architecture syn of sp_ram is
  type ram_t is array (0 to 7) of std_logic_vector(7 downto 0);
  function init return ram_t is
    variable r : ram_t;
  begin
    for i in ram_t'range loop
      r(i) := conv_std_logic_vector(i * 3 + 1, 8);
    end loop;
    return r;
  end function;
  signal ram : ram_t := init;
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if en = '1' then
        if we = '1' then
          ram(conv_integer(addr)) <= di;
          if WRITE_FIRST then
            do <= di;
          else
            do <= ram(conv_integer(addr));
          end if;
        else
          do <= ram(conv_integer(addr));
        end if;
      end if;
    end if;
  end process;
end syn;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture bench of tb is
  component sp_ram
    generic (WRITE_FIRST : boolean := false);
    port (clk, en, we : in std_logic;
          addr : in std_logic_vector(2 downto 0);
          di : in std_logic_vector(7 downto 0);
          do : out std_logic_vector(7 downto 0));
  end component;
  signal clk, en, we : std_logic := '0';
  signal addr : std_logic_vector(2 downto 0) := "000";
  signal di, do_rf, do_wf : std_logic_vector(7 downto 0);
begin
  rf : sp_ram port map (clk, en, we, addr, di, do_rf);
  wf : sp_ram generic map (WRITE_FIRST => true) port map (clk, en, we, addr, di, do_wf);

  process
    procedure tick is
    begin
      wait for 2 ns; clk <= '1'; wait for 5 ns; clk <= '0'; wait for 3 ns;
    end procedure;
  begin
    en <= '1';
    for i in 0 to 3 loop
      addr <= conv_std_logic_vector(i * 2, 3);
      we <= '1';
      di <= conv_std_logic_vector(200 + i, 8);
      tick;
      report "write " & integer'image(i * 2) & ": read-first " & integer'image(conv_integer(do_rf))
        & ", write-first " & integer'image(conv_integer(do_wf));
    end loop;
    we <= '0';
    en <= '0';
    addr <= "001";
    tick;
    report "disabled: read-first still " & integer'image(conv_integer(do_rf));
    en <= '1';
    for i in 0 to 7 loop
      addr <= addr + 1;
      tick;
      report "ram(" & integer'image(conv_integer(addr)) & ") = " & integer'image(conv_integer(do_rf));
    end loop;
    wait;
  end process;
end bench;
