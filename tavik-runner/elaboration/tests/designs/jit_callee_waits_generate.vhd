-- Many instances of a for-generate process, each sending bits serially through a waiting procedure.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  constant LANES : natural := 24;
  constant BIT_TIME : time := 8 ns;
  type line_t is array (0 to LANES - 1) of std_logic;
  signal tx : line_t := (others => '1');
  type sums_t is array (0 to LANES - 1) of natural;
  signal sums : sums_t := (others => 0);

  procedure send_byte(signal line_out : out std_logic; value : natural; variable parity : out std_logic) is
    variable bits : std_logic_vector(7 downto 0) := std_logic_vector(to_unsigned(value mod 256, 8));
    variable p : std_logic := '0';
  begin
    line_out <= '0';
    wait for BIT_TIME;
    for i in 0 to 7 loop
      line_out <= bits(i);
      p := p xor bits(i);
      wait for BIT_TIME;
    end loop;
    line_out <= '1';
    wait for BIT_TIME;
    parity := p;
  end procedure;

  procedure receive_byte(signal line_in : in std_logic; variable value : out natural) is
    variable bits : std_logic_vector(7 downto 0);
  begin
    wait until line_in = '0';
    wait for BIT_TIME / 2;
    for i in 0 to 7 loop
      wait for BIT_TIME;
      bits(i) := line_in;
    end loop;
    wait for BIT_TIME;
    value := to_integer(unsigned(bits));
  end procedure;
begin
  lane_gen : for k in 0 to LANES - 1 generate
    sender : process
      variable p : std_logic;
      variable ones : natural := 0;
    begin
      for n in 0 to 5 loop
        send_byte(tx(k), k * 11 + n * 3, p);
        if p = '1' then ones := ones + 1; end if;
      end loop;
      if k = LANES - 1 then report "lane " & integer'image(k) & " odd parities " & integer'image(ones); end if;
      wait;
    end process;

    receiver : process
      variable v, total : natural := 0;
    begin
      for n in 0 to 5 loop
        receive_byte(tx(k), v);
        total := total + v;
      end loop;
      sums(k) <= total;
      wait;
    end process;
  end generate;

  checker : process
    variable all_sum, expected : natural := 0;
  begin
    wait for 1 us;
    for k in sums'range loop
      expected := 0;
      for n in 0 to 5 loop expected := expected + (k * 11 + n * 3) mod 256; end loop;
      assert sums(k) = expected
        report "lane " & integer'image(k) & " sum " & integer'image(sums(k)) severity error;
      all_sum := all_sum + sums(k);
    end loop;
    report "all lanes: " & integer'image(all_sum);
    wait;
  end process;
end;
