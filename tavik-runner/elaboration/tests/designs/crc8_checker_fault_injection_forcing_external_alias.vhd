library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity crc8_checker is
  port (clk, rst, valid, last : in std_logic; data : in std_logic_vector(7 downto 0);
        ok, err : out std_logic);
end entity;

architecture rtl of crc8_checker is
  type state_t is (IDLE, ACCUM, REPORTING);
  signal state : state_t := IDLE;
  signal crc : std_logic_vector(7 downto 0) := (others => '0');
  function crc8_step(c, d : std_logic_vector(7 downto 0)) return std_logic_vector is
    variable r : std_logic_vector(7 downto 0) := c xor d;
  begin
    for i in 0 to 7 loop
      if r(7) = '1' then
        r := (r(6 downto 0) & '0') xor x"07";
      else
        r := r(6 downto 0) & '0';
      end if;
    end loop;
    return r;
  end function;
begin
  process (clk)
    variable nxt : std_logic_vector(7 downto 0);
  begin
    if rising_edge(clk) then
      ok <= '0';
      err <= '0';
      if rst = '1' then
        state <= IDLE;
        crc <= (others => '0');
      else
        case state is
          when IDLE | ACCUM =>
            if valid = '1' then
              nxt := crc8_step(crc, data);
              crc <= nxt;
              state <= ACCUM;
              if last = '1' then
                state <= REPORTING;
              end if;
            end if;
          when REPORTING =>
            -- message followed by its CRC leaves a zero remainder
            if crc = x"00" then ok <= '1'; else err <= '1'; end if;
            crc <= (others => '0');
            state <= IDLE;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst, valid, last, ok, err : std_logic := '0';
  signal data : std_logic_vector(7 downto 0);
  signal halt : boolean := false;
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  constant MSG : byte_array := (x"31", x"32", x"33", x"34", x"35", x"36", x"37", x"38", x"39", x"F4");
begin
  clk <= not clk after 5 ns when not halt;
  dut : entity work.crc8_checker port map (clk, rst, valid, last, data, ok, err);

  process
    alias dut_crc is <<signal .tb.dut.crc : std_logic_vector(7 downto 0)>>;
    variable l : line;
    procedure send(inject : boolean) is
    begin
      for i in MSG'range loop
        data <= MSG(i);
        valid <= '1';
        last <= '1' when i = MSG'high else '0';
        wait until rising_edge(clk);
        if inject and i = 4 then
          dut_crc <= force x"AA";
          wait until rising_edge(clk);
          dut_crc <= release;
        end if;
      end loop;
      valid <= '0';
      last <= '0';
      wait until rising_edge(clk);
      wait until falling_edge(clk);
      write(l, string'("inject=") & boolean'image(inject) & " ok=" & std_logic'image(ok) & " err=" & std_logic'image(err));
      writeline(output, l);
    end procedure;
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    send(false);
    assert ok = '1' report "clean message rejected" severity error;
    send(true);
    assert err = '1' report "corrupted message accepted" severity error;
    halt <= true;
    wait;
  end process;
end architecture;
