-- A bank of channel controllers in a for-generate, each process driving only its own element of
-- shared unresolved array and record-array signals (one source per scalar subelement), a status word
-- assembled from slices driven by different generate iterations, and a reduction over the bank.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture rtl of tb is
  constant channels : positive := 4;
  type channel_state_t is record
    busy : boolean;
    count : natural;
  end record;
  type states_t is array (0 to channels - 1) of channel_state_t;
  type counts_t is array (0 to channels - 1) of natural;
  signal clk : bit := '0';
  signal states : states_t;
  signal counts : counts_t := (others => 0);
  signal status : bit_vector(2 * channels - 1 downto 0);
  signal requests : bit_vector(channels - 1 downto 0) := "0000";
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  bank : for ch in 0 to channels - 1 generate
    constant period : positive := ch + 1;
  begin
    controller : process (clk)
      variable ticks : natural := 0;
    begin
      if clk'event and clk = '1' then
        if requests(ch) = '1' then
          ticks := ticks + 1;
          if ticks mod period = 0 then
            counts(ch) <= counts(ch) + 1;
          end if;
          states(ch).busy <= true;
          states(ch).count <= ticks;
        else
          states(ch) <= (busy => false, count => ticks);
        end if;
      end if;
    end process;

    status(2 * ch + 1 downto 2 * ch) <= "11" when states(ch).busy and counts(ch) > 2 else
                                        "01" when states(ch).busy else
                                        "00";
  end generate;

  monitor : process
    variable total : natural;
  begin
    requests <= "1011";
    for cycle in 1 to 6 loop
      wait until clk = '1';
    end loop;
    wait for 1 ns;
    total := 0;
    for ch in counts'range loop
      total := total + counts(ch);
      report "channel " & integer'image(ch) & " busy " & boolean'image(states(ch).busy) & " ticks "
        & integer'image(states(ch).count) & " events " & integer'image(counts(ch));
    end loop;
    report "status " & to_string(status) & " total " & integer'image(total);
    requests <= "0100";
    wait until clk = '1';
    wait for 1 ns;
    report "after switch: status " & to_string(status) & " busy(2) " & boolean'image(states(2).busy);
    running <= false;
    wait;
  end process;
end architecture;
