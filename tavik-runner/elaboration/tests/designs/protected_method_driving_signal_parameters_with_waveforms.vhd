library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  type gen_t is protected
    procedure next_word(signal o : out std_logic_vector; signal valid : out std_logic);
    impure function issued return natural;
  end protected;
  type gen_t is protected body
    variable seq : unsigned(7 downto 0) := x"A0";
    variable n : natural := 0;
    procedure next_word(signal o : out std_logic_vector; signal valid : out std_logic) is
    begin
      o <= std_logic_vector(resize(seq, o'length));
      valid <= '1', '0' after 2 ns;
      seq := seq + 3;
      n := n + 1;
    end procedure;
    impure function issued return natural is begin return n; end function;
  end protected body;
  shared variable gen : gen_t;
  signal data : std_logic_vector(11 downto 0);
  signal vld : std_logic := '0';
begin
  drive : process
  begin
    for i in 1 to 3 loop
      gen.next_word(data, vld);
      wait for 5 ns;
    end loop;
    wait;
  end process;
  mon : process (vld)
  begin
    if rising_edge(vld) then
      report "word " & to_hstring(data) & " issued " & integer'image(gen.issued) & " at " & time'image(now);
    elsif falling_edge(vld) then
      report "valid low at " & time'image(now);
    end if;
  end process;
end;
