-- Each lane of a for-generate declares its own shared variable of a protected mailbox type and a notify
-- signal; the lane's producer BFM posts transaction records and toggles the notify signal, the lane's
-- consumer wakes on it, drains the mailbox and checks the sequence. A final process reads every lane's
-- result through an array signal.
library ieee;
use ieee.std_logic_1164.all;

package mbox_pkg is
  type item_t is record
    seq : natural;
    payload : std_logic_vector(7 downto 0);
    last : boolean;
  end record;
  type mailbox is protected
    procedure put(item : item_t);
    impure function get return item_t;
    impure function is_empty return boolean;
    impure function posted return natural;
  end protected;
end package;

package body mbox_pkg is
  type mailbox is protected body
    type slots is array (0 to 7) of item_t;
    variable buf : slots;
    variable rd, wr, total : natural := 0;
    procedure put(item : item_t) is
    begin
      assert wr - rd < 8 report "mailbox overflow" severity failure;
      buf(wr mod 8) := item;
      wr := wr + 1;
      total := total + 1;
    end procedure;
    impure function get return item_t is
    begin
      rd := rd + 1;
      return buf((rd - 1) mod 8);
    end function;
    impure function is_empty return boolean is
    begin
      return rd = wr;
    end function;
    impure function posted return natural is
    begin
      return total;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mbox_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  type result_array is array (0 to 2) of integer;
  signal results : result_array := (others => -1);
begin
  lanes : for lane in 0 to 2 generate
    shared variable box : mailbox;
    signal notify : boolean := false;
  begin
    producer : process
      constant BURST : positive := 2 + lane;
    begin
      for k in 0 to 4 loop
        box.put((seq => k, payload => std_logic_vector(to_unsigned(lane * 16 + k, 8)), last => k = 4));
        if k mod BURST = BURST - 1 or k = 4 then
          notify <= not notify;
          wait for 10 ns;
        end if;
      end loop;
      wait;
    end process;

    consumer : process
      variable item : item_t;
      variable expected, sum : natural := 0;
      variable wakes : natural := 0;
    begin
      wait on notify;
      wakes := wakes + 1;
      while not box.is_empty loop
        item := box.get;
        assert item.seq = expected
          report "lane " & integer'image(lane) & ": got " & integer'image(item.seq) severity error;
        expected := expected + 1;
        sum := sum + to_integer(unsigned(item.payload));
        if item.last then
          report "lane " & integer'image(lane) & ": " & integer'image(box.posted) & " items in "
            & integer'image(wakes) & " wakes, sum " & integer'image(sum) & " at " & time'image(now);
          results(lane) <= sum;
          wait;
        end if;
      end loop;
    end process;
  end generate;

  final : process
  begin
    wait until results(0) >= 0 and results(1) >= 0 and results(2) >= 0;
    report "all lanes: " & integer'image(results(0) + results(1) + results(2));
    wait;
  end process;
end architecture;
